/*
 * Asks for a race number and starts the classification that the current mode stands for. onShown()
 * takes the mode from the application state; OK checks the archive and the number, writes race and
 * mode back to the state, and calls the run function chosen by the mode. The buttons are disabled
 * during the run and enabled again only if it reports that it stopped early.
 */
#include "handicap/ranking/form11.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "archive/text.h"
#include "handicap/ranking/classifica_regata.h"
#include "handicap/ranking/group_ranking.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
// Also the answer to an empty box.
const QString kRange = QStringLiteral("Immettere un numero da 1 a 12");
const QString kAboveRun = QStringLiteral("Il numero immesso e' maggiore delle regate disputate");
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
}  // namespace

// The title set here is neutral, as the mode is not read before onShown(). The widgets belong to
// the window through Qt's parent ownership, so the member pointers are never deleted here.
Form11::Form11(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form11")) {
    const RaceRankingProfile& p = app.profile().raceRanking;
    setWindowTitle(QStringLiteral("STAMPA CLASSIFICA"));

    QMenuBar* bar = ui::menuBar(this);
    // An entry without caption stands before the help; it does nothing.
    ui::menuAction(bar, QStringLiteral("vuoto11"), QString());
    ui::menuAction(bar, QStringLiteral("aiut11"), QStringLiteral("&Aiuto"), this, &Form11::aiut11_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    col->addWidget(ui::label(this, QStringLiteral("Label1"), p.label1));

    auto* row = new QHBoxLayout;
    txtnum_ = ui::lineEdit(this, QStringLiteral("TXTNUM"), p.raceBoxLength);
    row->addWidget(ui::label(this, QStringLiteral("Label2"), QStringLiteral("Num.")));
    row->addWidget(txtnum_);
    row->addStretch();
    col->addLayout(row);

    auto* buttons = new QHBoxLayout;
    ok_ = ui::button(this, QStringLiteral("OK111"), QStringLiteral("OK"), this, &Form11::OK111_Click);
    esci_ = ui::button(this, QStringLiteral("OK113"), QStringLiteral("ESCI"), this, &Form11::OK113_Click);
    // OK is the default button; a button with the focus takes Return itself.
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    esci_->setAutoDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(esci_);
    col->addLayout(buttons);
}

// Modes 1 and 11 mean the general classification, 2 and 12 the one by groups. With another value
// the title stays neutral and OK starts nothing.
void Form11::onShown() {
    mode_ = app().state().RankingMode;
    if (mode_ == 1 || mode_ == 11)
        setWindowTitle(QStringLiteral("CLASSIFICA IN GENERALE"));
    else if (mode_ == 2 || mode_ == 12)
        setWindowTitle(QStringLiteral("CLASSIFICA PER GRUPPI"));
    else
        setWindowTitle(QStringLiteral("STAMPA CLASSIFICA"));
    txtnum_->setFocus();
}

void Form11::refuse(const QString& message) {
    app().platform().inform(message);
    txtnum_->setFocus();
}

// Sets race only on success. With 5 races run, 4.4 passes and becomes race 4. With none run, even
// 1 is refused as above the races run.
bool Form11::checkRace(int& race) {
    const std::string typed = ui::boxText(txtnum_);
    if (typed.empty()) {
        refuse(kRange);
        return false;
    }
    const double v = readNumber(typed);
    if (v < 1 || v > 12) {
        refuse(kRange);
        return false;
    }
    // Compared as typed: 4.4 is above 4 races run.
    if (v > app().state().HeaderBuffer.racesRun) {
        refuse(kAboveRun);
        return false;
    }
    race = roundToInt16(v);
    return true;
}

// Disabling OK also blocks the Return key, since keyPressEvent() asks whether the button is
// enabled; a second run cannot be started from either.
void Form11::setRunning(bool running) {
    ok_->setEnabled(!running);
    esci_->setEnabled(!running);
}

void Form11::OK111_Click() {
    // The archive may have changed since the window was shown.
    if (!app().verificaArchivio(kEmpty)) return;
    int race = 0;
    if (!checkRace(race)) return;
    HandicapState& s = app().state();
    // The run functions take no race argument but read it from the state, so it must be stored
    // before the call.
    s.RankingRace = race;
    s.RankingMode = mode_;
    bool (*run)(HandicapApp&) = nullptr;
    switch (mode_) {
        case 1:
        case 11: run = classificaRegata; break;
        case 2:
        case 12: run = classificaRegataPerGruppi; break;
        // Leaves before setRunning(true), otherwise the buttons would stay disabled with no run to
        // enable them again.
        default: return;
    }
    setRunning(true);
    // A finished run closes this window once the click is over.
    if (!run(app())) setRunning(false);
}

// Return or Enter that no control has taken (the race box passes them on)
// presses the default button.
void Form11::keyPressEvent(QKeyEvent* e) {
    // Qt reports Enter on the number pad with the keypad modifier, so that one is masked out. With
    // Shift, Ctrl or Alt the key goes to the base class.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // While a run has the button disabled the key is swallowed and not passed on.
        if (ok_->isEnabled()) ok_->click();
        return;
    }
    HandicapWindow::keyPressEvent(e);
}

// Leaving the chooser also closes Form12 if that window is found.
void Form11::OK113_Click() {
    close();
    if (QWidget* banner = app().windows().find(QStringLiteral("Form12"))) banner->close();
}

void Form11::aiut11_Click() { app().mostraGuida(app().profile().raceRanking.help); }

}  // namespace ondara::handicap
