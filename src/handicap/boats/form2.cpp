/*
 * Shows the archive menu as a column of clickable labels and starts what is chosen. The
 * constructor builds the labels from the build's texts and connects each one to a handler.
 * Handlers that need boats pass the gate first, then open another window, sort the file or clear
 * the race data; creating, adding and leaving go straight to the ui helpers. They share the
 * application state, where several of them set RecPos to 2, the first boat record.
 */
#include "handicap/boats/form2.h"

#include <QEvent>
#include <QVBoxLayout>

#include "handicap/boats/archive_sorts.h"
#include "ui_common/archive_menu.h"
#include "ui_common/banner.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

using Entry = ArchiveMenuTexts::Entry;

Form2::Form2(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form2")) {
    const ArchiveMenuTexts& t = texts();
    setWindowTitle(t.captionAtLoad + app.state().ArchiveName);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut2"), &Form2::aiut2_Click));
    background_ = new QWidget(this);
    background_->setObjectName(QStringLiteral("Sfondo"));
    outer->addWidget(background_);
    hover_ = new ui::HoverGroup(this);
    hover_->useColours(QPalette::Window, t.hoverOn, t.hoverOff);
    hover_->addBackground(background_);
    // The window's own margins are background too.
    hover_->addBackground(this);
    auto* col = new QVBoxLayout(background_);
    col->setSpacing(8);

    using Handler = void (Form2::*)();
    // Goes by role, not by object name: in one build the label named Label14 sorts by rating and
    // must reach Label17_Click, while Label16, the key sort, reaches Label14_Click.
    auto handlerOf = [](Entry e) -> Handler {
        switch (e) {
            case Entry::Create: return &Form2::Label4_Click;
            case Entry::AddBoats: return &Form2::Label6_Click;
            case Entry::DeleteBoats: return &Form2::Label7_Click;
            case Entry::SortByKey: return &Form2::Label14_Click;
            case Entry::SortByRating: return &Form2::Label17_Click;
            case Entry::ViewBoats: return &Form2::Label8_Click;
            case Entry::EventData: return &Form2::Label13_Click;
            case Entry::Reset: return &Form2::Label15_Click;
            case Entry::Exit: return &Form2::Label18_Click;
        }
        // Each of the nine entries has its case, so this is reached only by a value outside the
        // enum. A new Entry needs a case here, or its label would have no handler to connect.
        return nullptr;
    };
    // The order of t.labels becomes the order of the rows. Each label also joins the hover group,
    // without which it would not change colour under the mouse.
    for (const auto& entry : t.labels) {
        auto* l = new ui::MenuLabel(entry.name, entry.caption, background_);
        // Single-line border at all times; the hover changes the colour.
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
        connect(l, &ui::MenuLabel::clicked, this, handlerOf(entry.entry));
        hover_->add(l);
        labels_.append(l);
        col->addWidget(l);
    }
    resize(520, 560);
}

// Uses a caption of its own, which differs from the one at load in its trailing blanks.
void Form2::archiveChanged() { setWindowTitle(texts().captionOnChange + app().state().ArchiveName); }

void Form2::highlight(ui::MenuLabel* label) { hover_->highlight(label); }

// On false the handler must return at once, because what follows in it counts on an archive with
// boats.
bool Form2::gate(const QString& message) { return ui::gateOrClose(app(), this, message); }

// ---- Entries ---------------------------------------------------------------

void Form2::Label4_Click() { ui::creaArchivio(app(), this); }

void Form2::Label6_Click() { ui::aggiungiBarche(app(), this); }

void Form2::Label7_Click() {
    // Set before the gate, so the position is 2 even when the entry is refused; runSort sets it
    // only after the gate.
    app().state().RecPos = 2;
    if (!gate(texts().emptyDelete)) return;
    app().showWindow(QStringLiteral("Form4"));
}

void Form2::Label14_Click() { runSort(false); }
void Form2::Label17_Click() { runSort(true); }

// Both sorts take this one path. They differ in the empty-archive message, the sort called and
// RecPos, which the key sort leaves alone.
void Form2::runSort(bool byRating) {
    HandicapState& s = app().state();
    if (!gate(byRating ? texts().emptySortByRating : texts().emptySortByKey)) return;
    if (byRating) s.RecPos = 2;
    const BoatCut cut = app().profile().cut;
    // The function captures s, cut and byRating by reference, so it has to run before this method
    // returns.
    ui::runUnderBanner(app(), QStringLiteral("Form16"), [&] {
        return byRating ? sortByRating(s.archive, cut) : sortByKey(s.archive, cut);
    });
    // The sort may have moved records, so an earlier position could now mean another boat; the
    // rating sort starts again from the first one.
    if (byRating) s.RecPos = 2;
    close();
}

void Form2::Label8_Click() {
    HandicapState& s = app().state();
    s.RecPos = 2;
    if (!gate(texts().emptyGeneral)) return;
    // The penalty mode is read from the header in memory, not from the file, so HeaderBuffer must
    // belong to the open archive.
    app().showWindow(s.HeaderBuffer.penaltyByPercentage() ? QStringLiteral("Form25") : QStringLiteral("Form5"));
}

void Form2::Label13_Click() {
    app().state().RecPos = 2;
    if (!gate(texts().emptyGeneral)) return;
    app().showWindow(QStringLiteral("Form19"));
}

void Form2::Label15_Click() {
    HandicapState& s = app().state();
    if (!gate(texts().emptyReset)) return;
    const platform::Answer a = app().platform().ask(texts().resetQuestion, platform::Buttons::YesNo,
                                                    platform::Icon::Warning, platform::Answer::No,
                                                    texts().resetTitle);
    // An answer other than Yes leaves the archive alone. The window closes in either case, also
    // after an error has been reported.
    if (a == platform::Answer::Yes) {
        // HeaderBuffer is passed by reference and cleared in memory as well as in record 1, so
        // later readers of the buffer do not see the old event.
        const ArchiveWork work = resetRaceData(s.archive, app().profile().cut, s.HeaderBuffer);
        if (!work.ok) app().fileError(s.archive.path(), work.error);
    }
    close();
}

void Form2::Label18_Click() { ui::esciMenu(app(), this); }

void Form2::aiut2_Click() { app().mostraGuida(texts().helpFile); }

}  // namespace ondara::handicap
