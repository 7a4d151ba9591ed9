/*
 * Builds a menu of clickable labels and carries out what each one stands for. Creating, adding and
 * leaving are handed to functions in the ui namespace. The other entries first pass gate(), then
 * open a window or, for the sort and the reset, work on the shared archive directly. RecPos in the
 * shared state is set to 2 before the deletion, boat and event windows are opened.
 */
#include "realtime/form2.h"

#include <QVBoxLayout>

#include "realtime/real_archive.h"
#include "ui_common/archive_menu.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form2::Form2(RealApp& app) : RealWindow(app, QStringLiteral("Form2")) {
    setWindowTitle(QStringLiteral("GESTIONE ARCHIVIO     ") + app.state().ArchiveName);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut2"), &Form2::aiut2_Click));
    hover_ = new ui::HoverGroup(this);
    // The label under the mouse in red, the others in blue.
    hover_->useColours(QPalette::WindowText, QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF));

    using Handler = void (Form2::*)();
    struct Entry {
        const char* name;
        const char* caption;
        Handler handler;
    };
    // The table drives the loop below, and its order is the order on screen. A new entry needs
    // only a row here and a handler of the same signature. The object names must stay unique for
    // lookups by name to work.
    static const Entry entries[] = {
        {"Label4", "  CREA  ARCHIVIO ", &Form2::Label4_Click},
        {"Label6", "  AGGIUNGI  BARCHE", &Form2::Label6_Click},
        {"Label7", "  CANCELLA  BARCHE", &Form2::Label7_Click},
        {"Label14", "  SELEZIONA ARCHIVIO PER N. VELICO", &Form2::Label14_Click},
        {"Label8", " VISIONE E  MODIFICA  DATI BARCHE", &Form2::Label8_Click},
        {"Label13", " VISIONE E MODIFICA DATI  MANIFESTAZ.", &Form2::Label13_Click},
        {"Label15", " AZZERA  DATI  REGATE  E  MANIFESTAZ.", &Form2::Label15_Click},
        {"Label16", "   ESCI", &Form2::Label16_Click},
    };
    for (const Entry& e : entries) {
        auto* l = new ui::MenuLabel(QString::fromLatin1(e.name), QString::fromLatin1(e.caption), this);
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 2);
        f.setBold(true);
        l->setFont(f);
        // The handler is a member function pointer, so the click runs it on this window.
        connect(l, &ui::MenuLabel::clicked, this, e.handler);
        hover_->add(l);
        outer->addWidget(l);
    }
    resize(460, 420);
}

void Form2::archiveChanged() { setWindowTitle(QStringLiteral("GESTIONE ARCHIVIO SCAFI    ") + app().state().ArchiveName); }

// Supplies the text for an archive without boats. After a false result the menu is closing, so a
// handler must return at once and open nothing.
bool Form2::gate() { return ui::gateOrClose(app(), this, emptyDinghies()); }

void Form2::Label4_Click() { ui::creaArchivio(app(), this); }

void Form2::Label6_Click() { ui::aggiungiBarche(app(), this); }

void Form2::Label7_Click() {
    // Boats start at record 2, so the position goes back to the first of them, whatever an earlier
    // window left there.
    app().state().RecPos = 2;
    if (!gate()) return;
    app().showWindow(QStringLiteral("Form4"));
}

void Form2::Label14_Click() {
    if (!gate()) return;
    RealState& s = app().state();
    // The sort is passed as a callable to run while the Form16 banner is up. It holds a reference
    // to the application's state, not to this window, so closing the menu does not take its data
    // away.
    ui::runUnderBanner(app(), QStringLiteral("Form16"),
                       [&s] { return sortRecordsByKey(s.archive, ArchiveKind::realTime()); });
    close();
}

void Form2::Label8_Click() {
    app().state().RecPos = 2;
    if (!gate()) return;
    // Both the window and the box are tested, since either lookup may give null. TEXT1 is found by
    // object name, so renaming it in Form5 would silently lose the focus.
    if (QWidget* w = app().showWindow(QStringLiteral("Form5")))
        if (QWidget* box = w->findChild<QWidget*>(QStringLiteral("TEXT1"))) box->setFocus();
}

void Form2::Label13_Click() {
    app().state().RecPos = 2;
    if (!gate()) return;
    app().showWindow(QStringLiteral("Form19"));
}

void Form2::Label15_Click() {
    RealState& s = app().state();
    if (!gate()) return;
    // No is the default answer, so confirming the question by habit erases nothing. Any answer but
    // Yes leaves the archive as it is.
    const platform::Answer a = app().platform().ask(ui::resetQuestion(), platform::Buttons::YesNo,
                                                    platform::Icon::Warning, platform::Answer::No, ui::resetTitle());
    if (a != platform::Answer::Yes) return;
    const ResetOutcome r = resetRaceData(s.archive, s.HeaderBuffer);
    // Damage is tested before the result of the file work because it has its own message. After
    // either failure the menu stays open; it closes only when the reset went through.
    if (r.damaged) {
        app().platform().inform(damagedArchive());
        return;
    }
    if (!r.work.ok) {
        app().fileError(s.archive.path(), r.work.error);
        return;
    }
    close();
}

void Form2::Label16_Click() { ui::esciMenu(app(), this); }

void Form2::aiut2_Click() { app().mostraGuida("GUIDE2.TXT"); }

}  // namespace ondara::realtime
