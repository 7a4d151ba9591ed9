#include "handicap/ranking/penalty_window.h"

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
const QString kSail = QStringLiteral("ERRORE N. VELICO ");
const QString kRace = QStringLiteral("ERRORE NUM. REGATA");
const QString kAboveRun = QStringLiteral("Numero regata maggiore del numero regate corse");
}  // namespace

PenaltyWindow::PenaltyWindow(HandicapApp& app, const QString& objectName) : HandicapWindow(app, objectName) {
    TXTNAZCOR = ui::lineEdit(this, QStringLiteral("TXTNAZCOR"), 3);
    TXTNAZCOR->setText(QStringLiteral("ITA"));
    TXTNUMCOR = ui::lineEdit(this, QStringLiteral("TXTNUMCOR"), 6);
}

void PenaltyWindow::refuse(const QString& message, QLineEdit* box, bool empty) {
    app().platform().inform(message);
    if (empty) box->clear();
    box->setFocus();
}

void PenaltyWindow::runOk() {
    HandicapApp& a = app();
    // The races run as they are now, not as when the window opened.
    if (!a.verificaArchivio(kEmpty)) return;
    const EventHeader& h = a.state().HeaderBuffer;
    if (ui::boxBlank(TXTNUMCOR)) return refuse(kSail, TXTNUMCOR, true);
    const double v = readNumber(ui::boxText(TXTNRC));
    if (v < 1) return refuse(kRace, TXTNRC, false);
    // Compared as typed; the race arrays end at 12 whatever the header says.
    if (v > h.racesRunBounded()) return refuse(kAboveRun, TXTNRC, true);
    const int race = roundToInt16(v);
    if (!checkValue()) return;

    PenaltyBoat found = findPenaltyBoat(a.state().archive, a.profile().cut, ui::boxText(TXTNAZCOR),
                                        ui::boxText(TXTNUMCOR));
    if (found.recNo == 0) {
        if (!found.error.empty()) return a.fileError(a.state().archive.path(), found.error);
        return refuse(kSail, TXTNUMCOR, true);
    }
    if (!apply(found.rec, race)) return;
    // A failed write is shown naming the archive; the boxes keep what was
    // typed for another try.
    if (!a.writeBoat(found.recNo, found.rec)) return;
    a.state().BoatBuffer = found.rec;
    TXTNUMCOR->clear();
    valueBox()->clear();
    TXTNRC->clear();
    TXTNAZCOR->setText(QStringLiteral("ITA"));
    TXTNUMCOR->setFocus();
}

void PenaltyWindow::onShown() { TXTNUMCOR->setFocus(); }

void PenaltyWindow::OK142_Click() { close(); }

void PenaltyWindow::aiut14_Click() { app().mostraGuida(app().profile().raceRanking.penalties.help); }

}  // namespace ondara::handicap
