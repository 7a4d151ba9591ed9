/*
 * Lets the user choose the archives of two heats and starts the final, general or by groups. The
 * menu entry asks for one file after the other, checks that each holds an event, and keeps the
 * accepted paths in Heat1File and Heat2File of the shared state. The buttons call twoHeatsFinal in
 * the mode taken when the window was shown. Leaving clears both paths and, in web mode, moves the
 * chain on.
 */
#include "handicap/series/form17.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "handicap/series/two_heats_final.h"
#include "handicap/web/web_chain.h"
#include "ui_common/file_error.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form17::Form17(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form17")) {
    const SeriesTexts& t = app.profile().series;
    setWindowTitle(QStringLiteral("CLASSIFICA 1^ e  2^  MANCHE"));

    QMenuBar* bar = ui::menuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fil17"));
    ui::menuAction(file, QStringLiteral("manche1"), QStringLiteral("&1^  e  2^  Manche"), this,
                   &Form17::manche1_Click);
    ui::menuAction(bar, QStringLiteral("aiut17"), QStringLiteral("&Aiuto"), this, &Form17::aiut17_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    col->addWidget(ui::button(this, QStringLiteral("Command3D1"), t.command3D1, this, &Form17::Command3D1_Click));
    col->addWidget(ui::button(this, QStringLiteral("Command3D2"), t.command3D2, this, &Form17::Command3D2_Click));
    col->addWidget(ui::button(this, QStringLiteral("OK171"), QStringLiteral("ESCI"), this, &Form17::OK171_Click));
    resize(360, 200);
}

// As the web export chain's step the finals write their files; opened
// from the main menu they print.
void Form17::onShown() { web_ = app().webChain().isCurrentStep(objectName()); }

// An empty result stands for a dialog left without a choice, and manche1_Click tests for it. The
// chosen name is converted with encodeName to the encoding Qt uses for file names on this system.
std::string Form17::chooseHeat(int heat) {
    const SeriesTexts& t = app().profile().series;
    const Profile& p = app().profile();
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Open;
    r.title = heat == 1 ? t.heat1DialogTitle : t.heat2DialogTitle;
    r.filter = p.archiveFilter;
    r.startFolder = QString::fromStdString(app().state().dialogFolder);
    r.proposedName = p.newProposal;
    // Only existing files: a heat archive is never created.
    r.mustExist = true;
    std::optional<QString> chosen = app().platform().fileDialog(r);
    if (!chosen) return {};
    return QFile::encodeName(*chosen).toStdString();
}

// An archive without an event gets the message of its heat, and a read error gets the file error
// with the path. The return after the switch is reached only by a status outside the three cases.
bool Form17::heatHasEvent(const std::string& path, const QString& emptyMessage) {
    const HeatArchive heat = readHeat(path, app().profile().cut, false);
    switch (heat.status) {
        case HeatArchive::Ok: return true;
        case HeatArchive::Empty: app().platform().inform(emptyMessage); return false;
        case HeatArchive::Failed: ui::showFileError(app().platform(), path, heat.error); return false;
    }
    return false;
}

// Heat 2 is asked for only once heat 1 is accepted. A heat 1 file that fails the check is
// forgotten at once, so its path does not stay in the state.
void Form17::manche1_Click() {
    HandicapState& s = app().state();
    const SeriesTexts& t = app().profile().series;
    s.Heat1File = chooseHeat(1);
    if (s.Heat1File.empty()) return;
    if (!heatHasEvent(s.Heat1File, t.heat1Empty)) {
        s.Heat1File.clear();
        return;
    }
    // Leaving the second dialog gives up heat 1 as well, so the choice has to start again from the
    // first file.
    s.Heat2File = chooseHeat(2);
    if (s.Heat2File.empty()) {
        s.Heat1File.clear();
        return;
    }
    // Here heat 1 stays chosen: only the path that failed the check is cleared.
    if (!heatHasEvent(s.Heat2File, t.heat2Empty)) s.Heat2File.clear();
}

void Form17::Command3D1_Click() { twoHeatsFinal(app(), SeriesKind::General, webMode()); }

void Form17::Command3D2_Click() { twoHeatsFinal(app(), SeriesKind::Groups, webMode()); }

// The paths are cleared so that the next use does not start from the old heats. WebTwoHeats is
// reset before FileWebSeguente is called, so the next step already finds it at 0.
void Form17::OK171_Click() {
    HandicapState& s = app().state();
    s.Heat1File.clear();
    s.Heat2File.clear();
    close();
    // The chain goes on; its next window opens once this click is over.
    if (web_) {
        s.WebTwoHeats = 0;
        if (s.FileWebSeguente) s.FileWebSeguente();
    }
}

void Form17::aiut17_Click() { app().mostraGuida(app().profile().series.help17); }

}  // namespace ondara::handicap
