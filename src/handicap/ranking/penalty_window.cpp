/*
 * Runs the dialog by which a jury decision reaches the archive, leaving the decision itself to the
 * derived window. OK reads the event header again, checks the boxes from sail number to race to
 * value, looks the boat up, lets apply change a copy of its record and writes that copy. Any
 * refusal on the way ends the run before the write. After a successful write the shared boat
 * buffer takes the new record and the boxes are made ready for the next boat.
 */
#include "handicap/ranking/penalty_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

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

// Makes the two boat boxes but not TXTNRC, which stays null until layOut runs; a derived window
// must call layOut before OK can be used.
PenaltyWindow::PenaltyWindow(HandicapApp& app, const QString& objectName) : HandicapWindow(app, objectName) {
    TXTNAZCOR = ui::lineEdit(this, QStringLiteral("TXTNAZCOR"), 3);
    TXTNAZCOR->setText(QStringLiteral("ITA"));
    TXTNUMCOR = ui::lineEdit(this, QStringLiteral("TXTNUMCOR"), 6);
}

void PenaltyWindow::layOut(const QString& caption, const QString& valueCaption, QLineEdit* value,
                           QWidget* afterValue, int raceBoxLength, QWidget* extra) {
    setWindowTitle(caption);
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut14"), &PenaltyWindow::aiut14_Click));
    TXTNRC = ui::lineEdit(this, QStringLiteral("TXTNRC"), raceBoxLength);
    // Null widgets are skipped, so afterValue may be null when nothing follows the value box. The
    // stretch keeps the boxes together at the left.
    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : widgets)
            if (w) r->addWidget(w);
        r->addStretch();
        return r;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral("N.  VELICO")), 0, 0);
    grid->addLayout(row({TXTNAZCOR, TXTNUMCOR}), 0, 1);
    grid->addWidget(ui::label(this, QStringLiteral("Label3"), valueCaption), 1, 0);
    grid->addLayout(row({value, afterValue}), 1, 1);
    grid->addWidget(ui::label(this, QStringLiteral("Label4"), QStringLiteral("REGATA N.")), 2, 0);
    grid->addLayout(row({TXTNRC}), 2, 1);
    col->addLayout(grid);
    if (extra) col->addWidget(extra);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK141"), QStringLiteral("OK"), this, &PenaltyWindow::OK141_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK142"), QStringLiteral("ESCI"), this, &PenaltyWindow::OK142_Click));
    col->addLayout(buttons);
}

// With empty false the typed text stays in the box to be corrected.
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
    // Both bounds are tested before rounding: 0.6 is refused as below 1, and 5.4 is refused when 5
    // races were run, although rounding could bring either into range. Past these tests race is a
    // valid index for the boat's race arrays.
    const double v = readNumber(ui::boxText(TXTNRC));
    if (v < 1) return refuse(kRace, TXTNRC, false);
    // Compared as typed; the race arrays end at 12 whatever the header says.
    if (v > h.racesRunBounded()) return refuse(kAboveRun, TXTNRC, true);
    const int race = roundToInt16(v);
    if (!checkValue()) return;

    PenaltyBoat found = findPenaltyBoat(a.state().archive, a.profile().cut, ui::boxText(TXTNAZCOR),
                                        ui::boxText(TXTNUMCOR));
    // A failed scan is reported as a file error and leaves the boxes as typed, because the sail
    // number may well be right.
    if (found.recNo == 0) {
        if (!found.error.empty()) return a.fileError(a.state().archive.path(), found.error);
        return refuse(kSail, TXTNUMCOR, true);
    }
    // The change is made on the copy in found, so a refusal here leaves both the archive and
    // BoatBuffer as they were.
    if (!apply(found.rec, race)) return;
    // A failed write is shown naming the archive; the boxes keep what was
    // typed for another try.
    if (!a.writeBoat(found.recNo, found.rec)) return;
    // Set after the write has succeeded, so that the shared buffer does not show a decision the
    // archive lacks.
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
