/*
 * Asks for the number of discards and starts the series standings with it. onShown takes the mode
 * from SeriesMode; OK checks the archive and the typed number, stores Discards and SeriesMode in
 * the shared state and calls classificaPunti, which reads them there. The buttons are disabled for
 * the length of the run and come back if it stops.
 */
#include "handicap/series/form13.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

#include "archive/text.h"
#include "handicap/series/classifica_punti.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kTooMany = QStringLiteral("Il numero di scarti deve essere al massimo il numero di regate -1 ");
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
}  // namespace

// With 3 races the limit is 2, so "1.4" passes and is rounded to 1. As the limit is a whole
// number, rounding cannot lift an accepted value above it. With no race run the limit is -1, and
// even an empty text is refused.
std::optional<int> acceptedDiscards(const std::string& typed, int racesRun) {
    const int races = std::clamp(racesRun, 0, MaxRaces);
    const double d = readNumber(typed);
    // Compared as typed: 1.4 is above 1 with two races run.
    if (d < 0 || d > races - 1) return std::nullopt;
    return roundToInt16(d);
}

Form13::Form13(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form13")) {
    const SeriesTexts& t = app.profile().series;
    setWindowTitle(QStringLiteral("NUMERO SCARTI"));

    QMenuBar* bar = ui::menuBar(this);
    // An entry without caption stands before the help; it does nothing.
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut13"), QStringLiteral("&Aiuto"), this, &Form13::aiut13_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    auto* row = new QHBoxLayout;
    QLabel* prompt = ui::label(this, QStringLiteral("Label2"), t.label2);
    prompt->setFrameShape(QFrame::Box);
    txtscarti_ = ui::lineEdit(this, QStringLiteral("TXTSCARTI"), t.discardsBoxLength);
    row->addWidget(prompt);
    row->addWidget(txtscarti_);
    row->addStretch();
    col->addLayout(row);

    auto* buttons = new QHBoxLayout;
    ok_ = ui::button(this, QStringLiteral("OK131"), QStringLiteral("OK"), this, &Form13::OK131_Click);
    esci_ = ui::button(this, QStringLiteral("OK132"), QStringLiteral("ESCI"), this, &Form13::OK132_Click);
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(esci_);
    col->addLayout(buttons);
}

// The mode is kept in mode_, so OK runs what the caption announced even if SeriesMode has changed
// since.
void Form13::onShown() {
    mode_ = app().state().SeriesMode;
    if (mode_ == 1 || mode_ == 11)
        setWindowTitle(QStringLiteral("N. SCARTI CLASSIFICA IN GENERALE"));
    else if (mode_ == 2 || mode_ == 12)
        setWindowTitle(QStringLiteral("N. SCARTI CLASSIFICA A GRUPPI"));
    else
        setWindowTitle(QStringLiteral("NUMERO SCARTI"));
    txtscarti_->setFocus();
}

// Disabling ESCI too keeps the window from being closed by its button in the middle of a run.
void Form13::setRunning(bool running) {
    ok_->setEnabled(!running);
    esci_->setEnabled(!running);
}

void Form13::OK131_Click() {
    // The archive may have changed since the window was shown.
    if (!app().verificaArchivio(kEmpty)) return;
    HandicapState& s = app().state();
    const std::optional<int> discards = acceptedDiscards(ui::boxText(txtscarti_), s.HeaderBuffer.racesRun);
    if (!discards) {
        app().platform().inform(kTooMany);
        txtscarti_->setFocus();
        return;
    }
    // Both must be stored before the call, since classificaPunti takes only the kind as an
    // argument.
    s.Discards = *discards;
    s.SeriesMode = mode_;
    SeriesKind kind;
    // Four modes become two kinds; the choice between paper and web file is left to
    // classificaPunti, which reads it from SeriesMode. With another mode nothing is started and
    // the buttons stay enabled.
    switch (mode_) {
        case 1:
        case 11: kind = SeriesKind::General; break;
        case 2:
        case 12: kind = SeriesKind::Groups; break;
        default: return;
    }
    setRunning(true);
    // A completed run closes this window once the click is over.
    if (!classificaPunti(app(), kind)) setRunning(false);
}

void Form13::OK132_Click() { close(); }

void Form13::aiut13_Click() { app().mostraGuida(app().profile().series.help13); }

}  // namespace ondara::handicap
