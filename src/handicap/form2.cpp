/*
 * Runs the archive menu: each label leads to a window or to work done on the spot. The labels and
 * their order come from the profile, and the constructor links each one to its handler through its
 * Entry value. Most handlers pass gate first, which refuses an empty archive and closes the menu.
 * RecPos, AddMode and HeaderBuffer in the shared state carry what the menu and the windows it
 * opens have in common.
 */
#include "handicap/form2.h"

#include <QVBoxLayout>

#include "handicap/archive_sorts.h"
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
    hover_->setColours(t.hoverOn, t.hoverOff);
    hover_->addBackground(background_);
    // The window's own margins are background too.
    hover_->addBackground(this);
    auto* col = new QVBoxLayout(background_);
    col->setSpacing(8);

    using Handler = void (Form2::*)();
    // The link goes by the Entry value and not by the label's name or place, so a profile can
    // reorder or leave out labels freely. A new Entry needs a case here, or its label gets a null
    // handler.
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
        return nullptr;
    };
    for (const auto& entry : t.labels) {
        auto* l = new ui::MenuLabel(entry.name, entry.caption, background_);
        l->setWordWrap(true);
        QFont f = l->font();
        // Two points above the label's own font size, so the menu follows the font in use.
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
        connect(l, &ui::MenuLabel::clicked, this, handlerOf(entry.entry));
        hover_->add(l);
        col->addWidget(l);
    }
    resize(520, 560);
}

void Form2::archiveChanged() { setWindowTitle(texts().captionOnChange + app().state().ArchiveName); }

void Form2::highlight(ui::MenuLabel* label) { hover_->highlight(label); }

// On false the user has been told and the menu is closing, so the caller has to return without
// going on.
bool Form2::gate(const QString& message) {
    if (app().verificaArchivio(message)) return true;
    close();
    return false;
}

// ---- Entries ---------------------------------------------------------------

void Form2::Label4_Click() {
    // Entering the event data anew overwrites the archive from record 1 on.
    HandicapState& s = app().state();
    std::string raw;
    // No gate here, because an archive without record 1 is a valid start: it goes straight to the
    // entry window. Record 1 being present brings the question, and a read error is reported with
    // the menu left open.
    const ReadStatus st = s.archive.readRecord(1, raw);
    if (st == ReadStatus::Error) {
        app().fileError(s.archive.path(), s.archive.lastError());
        return;
    }
    if (st == ReadStatus::Ok) {
        // No is the preset answer, so a hasty Enter doesn't lead on to overwriting the archive.
        const platform::Answer a = app().platform().ask(texts().createQuestion, platform::Buttons::YesNo,
                                                        platform::Icon::Warning, platform::Answer::No,
                                                        texts().createTitle);
        if (a != platform::Answer::Yes) return;
    }
    close();
    app().showWindow(QStringLiteral("Form18"));
}

void Form2::Label6_Click() {
    close();
    // The boat entry prepares the add mode itself when it opens.
    app().state().AddMode = 1;
    app().showWindow(QStringLiteral("Form3"));
}

void Form2::Label7_Click() {
    // Set before the gate, so RecPos is 2 even when the archive is refused.
    app().state().RecPos = 2;
    if (!gate(texts().emptyDelete)) return;
    app().showWindow(QStringLiteral("Form4"));
}

void Form2::Label14_Click() { runSort(false); }
void Form2::Label17_Click() { runSort(true); }

// Both sorts take this path; byRating picks the message for an empty archive and the sort routine,
// and it alone touches RecPos.
void Form2::runSort(bool byRating) {
    HandicapState& s = app().state();
    if (!gate(byRating ? texts().emptySortByRating : texts().emptySortByKey)) return;
    if (byRating) s.RecPos = 2;
    QWidget* banner = app().showWindow(QStringLiteral("Form16"));
    // The sort runs within this call and holds up the window's normal painting, so the banner has
    // to be brought up before it starts.
    if (auto* b = qobject_cast<ui::Banner*>(banner)) b->showNow();
    const BoatCut cut = app().profile().cut;
    const ArchiveWork work = byRating ? sortByRating(s.archive, cut) : sortByKey(s.archive, cut);
    // Closed before a failure is reported, so the banner no longer stands there beside the
    // message.
    if (banner) banner->close();
    if (!work.ok) app().fileError(s.archive.path(), work.error);
    if (byRating) s.RecPos = 2;
    close();
}

void Form2::Label8_Click() {
    HandicapState& s = app().state();
    s.RecPos = 2;
    if (!gate(texts().emptyGeneral)) return;
    // The penalty mode in the header decides which of the two boat windows opens.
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
    if (a == platform::Answer::Yes) {
        // Reached on Yes alone. Any other answer leaves the archive as it is, but the menu closes
        // in either case.
        const ArchiveWork work = resetRaceData(s.archive, app().profile().cut, s.HeaderBuffer);
        if (!work.ok) app().fileError(s.archive.path(), work.error);
    }
    close();
}

void Form2::Label18_Click() {
    // Leaving sets RecPos to 1, where the other entries that touch it set 2.
    app().state().RecPos = 1;
    close();
}

void Form2::aiut2_Click() { app().mostraGuida(texts().helpFile); }

}  // namespace ondara::handicap
