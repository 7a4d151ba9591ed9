/*
 * Asks for a race number and starts the ranking of that race. onShown takes the ranking mode from
 * the shared state; OK checks the archive first and the typed number second, writes race and mode
 * back to the state, and then acts on the mode. Modes 1 and 11 run the general ranking, while 2
 * and 12 only bring up a message.
 */
#include "handicap/form11.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "archive/text.h"
#include "handicap/classifica_regata.h"
#include "platform/cp1252.h"

namespace ondara::handicap {

namespace {
const QString kRange = QStringLiteral("Immettere un numero da 1 a 12");
const QString kAboveRun = QStringLiteral("Il numero immesso e' maggiore delle regate disputate");
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
const QString kGroupsLater = QStringLiteral("La classifica per gruppi non e' ancora disponibile in questa versione");
}  // namespace

Form11::Form11(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form11")) {
    const RaceRankingProfile& p = app.profile().raceRanking;
    setWindowTitle(QStringLiteral("STAMPA CLASSIFICA"));

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    // An entry without caption stands before the help; it does nothing.
    auto* blank = bar->addAction(QString());
    blank->setObjectName(QStringLiteral("vuoto11"));
    QAction* help = bar->addAction(QStringLiteral("&Aiuto"));
    help->setObjectName(QStringLiteral("aiut11"));
    connect(help, &QAction::triggered, this, &Form11::aiut11_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    auto* label1 = new QLabel(p.label1, this);
    label1->setObjectName(QStringLiteral("Label1"));
    col->addWidget(label1);

    auto* row = new QHBoxLayout;
    auto* label2 = new QLabel(QStringLiteral("Num."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    txtnum_ = new QLineEdit(this);
    txtnum_->setObjectName(QStringLiteral("TXTNUM"));
    txtnum_->setMaxLength(p.raceBoxLength);
    txtnum_->setFixedWidth(60);
    row->addWidget(label2);
    row->addWidget(txtnum_);
    row->addStretch();
    col->addLayout(row);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK111"));
    esci_ = new QPushButton(QStringLiteral("ESCI"), this);
    esci_->setObjectName(QStringLiteral("OK113"));
    connect(ok_, &QPushButton::clicked, this, &Form11::OK111_Click);
    connect(esci_, &QPushButton::clicked, this, &Form11::OK113_Click);
    buttons->addWidget(ok_);
    buttons->addWidget(esci_);
    col->addLayout(buttons);
}

void Form11::onShown() {
    // The mode is held in the window from here on. OK writes this copy back, so a change to the
    // shared RankingMode in the meantime has no effect on the run.
    mode_ = app().state().RankingMode;
    if (mode_ == 1 || mode_ == 11)
        setWindowTitle(QStringLiteral("CLASSIFICA IN GENERALE"));
    else if (mode_ == 2 || mode_ == 12)
        setWindowTitle(QStringLiteral("CLASSIFICA PER GRUPPI"));
    else
        setWindowTitle(QStringLiteral("STAMPA CLASSIFICA"));
    txtnum_->setFocus();
}

// The typed text stays in the box, so the user can correct it instead of typing it again.
void Form11::refuse(const QString& message) {
    app().platform().inform(message);
    txtnum_->setFocus();
}

// Sets race only when it returns true; on a refusal the user has already been told and the caller
// just returns.
bool Form11::checkRace(int& race) {
    const std::string typed = toCp1252(txtnum_->text());
    if (typed.empty()) {
        refuse(kRange);
        return false;
    }
    const double v = readNumber(typed);
    // Tested before rounding, so 0.6 and 12.3 are refused although rounding would bring them into
    // the range.
    if (v < 1 || v > 12) {
        refuse(kRange);
        return false;
    }
    // Compared as typed: 4.4 is above 4 races run.
    if (v > app().state().HeaderBuffer.racesRun) {
        refuse(kAboveRun);
        return false;
    }
    // v is at least 1 and at most both 12 and the races run, all whole numbers, so rounding can't
    // take it out of the range: 3.7 with 4 races run becomes 4.
    race = roundToInt16(v);
    return true;
}

// Both buttons are locked while the ranking works, so a second run or an exit can't be started
// from them. A run that fails unlocks them again; after a successful one they stay locked.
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
    // Stored before the mode is looked at, so race and mode are in the shared state for the group
    // modes too, where no ranking runs.
    s.RankingRace = race;
    s.RankingMode = mode_;
    switch (mode_) {
        case 1:
        case 11: {
            setRunning(true);
            // A finished run closes this window once the click is over.
            if (!classificaRegata(app())) setRunning(false);
            break;
        }
        case 2:
        case 12: app().platform().inform(kGroupsLater); break;
        // With a mode outside these four, OK stores the values and leaves the window open without
        // a message.
        default: break;
    }
}

void Form11::OK113_Click() {
    close();
    // The banner may not be open, in which case find gives null and there is nothing more to
    // close.
    if (QWidget* banner = app().windows().find(QStringLiteral("Form12"))) banner->close();
}

void Form11::aiut11_Click() { app().mostraGuida(app().profile().raceRanking.help); }

}  // namespace ondara::handicap
