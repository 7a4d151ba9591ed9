/*
 * Carries out the archive menu's entries on the archive held in the scorer state. The entries talk
 * to the windows they open through that state, so RecPos and AddMode are set before the next
 * window is shown. Read and work failures end in the application's file error box, with the
 * archive's path.
 */
#include "ui_common/archive_menu.h"

#include "ui_common/banner.h"

namespace ondara::ui {

QString resetTitle() { return QStringLiteral("AZZERA DATI"); }

QString resetQuestion() {
    return QStringLiteral(
        "Con questa funzione si azzerano tutti i dati delle regate ma non del' archivio barche, SEI SICURO ?");
}

QString createTitle() { return QStringLiteral("CREA  ARCHIVIO"); }

QString createQuestion() {
    return QStringLiteral(
        "L' archivio contiene gia' i dati di una manifestazione.\n"
        "Creandolo di nuovo si sovrascrivono i dati della manifestazione e le barche gia' registrate.\n"
        "Vuoi continuare ?");
}

QString archiveFullMessage() {
    return QStringLiteral(
        "ARCHIVIO PIENO: un archivio contiene al massimo 198 barche, non si possono aggiungere altre barche.");
}

bool confirmNewEvent(ScorerApp& app) {
    RecordFile& f = app.scorerState().archive;
    std::string raw;
    switch (f.readRecord(1, raw)) {
        // A short read means record 1 is not there: no event data can be lost, so no question is
        // asked.
        case ReadStatus::Short: return true;
        case ReadStatus::Error: app.fileError(f.path(), f.lastError()); return false;
        case ReadStatus::Ok: break;
    }
    return app.platform().ask(createQuestion(), platform::Buttons::YesNo, platform::Icon::Warning,
                              platform::Answer::No, createTitle()) == platform::Answer::Yes;
}

bool gateOrClose(ScorerApp& app, QWidget* menu, const QString& message) {
    if (app.verificaArchivio(message)) return true;
    menu->close();
    return false;
}

void creaArchivio(ScorerApp& app, QWidget* menu) {
    // Entering the event data anew overwrites the archive from record 1 on.
    if (!confirmNewEvent(app)) return;
    menu->close();
    app.showWindow(QStringLiteral("Form18"));
}

void aggiungiBarche(ScorerApp& app, QWidget* menu) {
    menu->close();
    ScorerState& s = app.scorerState();
    s.RecPos = 2;
    // Has to be set before showWindow: Form3 tests AddMode when it is shown and sets it back to 0.
    // Without the 1 it would open in create mode, which enters boats from record 2 on.
    s.AddMode = 1;
    app.showWindow(QStringLiteral("Form3"));
}

void esciMenu(ScorerApp& app, QWidget* menu) {
    app.scorerState().RecPos = 1;
    menu->close();
}

void runUnderBanner(ScorerApp& app, const QString& bannerName, const std::function<ArchiveWork()>& work) {
    QWidget* banner = app.showWindow(bannerName);
    // The work below blocks the event loop, so a Banner has to be painted before it starts.
    if (auto* b = qobject_cast<Banner*>(banner)) b->showNow();
    const ArchiveWork done = work();
    // Closed before a failure is reported, since a Banner stays on top and could cover the
    // message.
    if (banner) banner->close();
    if (!done.ok) app.fileError(app.scorerState().archive.path(), done.error);
}

}  // namespace ondara::ui
