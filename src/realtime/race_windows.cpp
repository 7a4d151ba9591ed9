/*
 * Holds two small input windows that check or collect what is typed and hand the work to routines
 * outside them. Form9 takes a race number, tests it against the header in record 1 and runs that
 * race's classification for the printer or the web. Form14 gathers a decision on one boat, passes
 * it to recordDecision as text and turns the result into a message or an empty form for the next
 * boat.
 */
#include "realtime/race_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "realtime/real_classification.h"
#include "realtime/real_penalty.h"
#include "ui_common/run_frame.h"
#include "ui_common/note_options.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

// ---- Form9 -------------------------------------------------------------------

Form9::Form9(RealApp& app) : RealWindow(app, QStringLiteral("Form9")) {
    setWindowTitle(QStringLiteral("CLASSIFICA   REGATA"));
    // Copied once, because the follow-up step in OK91_Click sets WebRace back to 0; the window
    // keeps the mode it was opened in.
    web_ = app.state().WebRace == 1;
    auto* col = new QVBoxLayout(this);
    QMenuBar* bar = ui::menuBar(this);
    bar->addMenu(QString())->setObjectName(QStringLiteral("nullo"));
    ui::menuAction(bar, QStringLiteral("aiuto"), QStringLiteral("&Aiuto"), this, &Form9::aiuto_Click);
    col->setMenuBar(bar);
    QLabel* question = ui::label(this, QStringLiteral("Label1"),
                                 QStringLiteral(" DI  QUALE  REGATA  VUOI              LA CLASSIFICA ?"));
    question->setWordWrap(true);
    col->addWidget(question);
    txtReg_ = ui::lineEdit(this, QStringLiteral("TXTREG"), 3);
    col->addWidget(txtReg_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    ok_ = ui::button(this, QStringLiteral("OK91"), QStringLiteral("OK"), this, &Form9::OK91_Click);
    ok_->setDefault(true);
    esci_ = ui::button(this, QStringLiteral("OK92"), QStringLiteral("ESCI"), this, &Form9::OK92_Click);
    row->addWidget(ok_);
    row->addWidget(esci_);
    col->addLayout(row);
    txtReg_->setFocus();
}

void Form9::OK91_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    // Puts the user back in an empty box after a message. The buttons are still enabled at this
    // point, so another number can be tried.
    auto refuse = [&](const QString& text) {
        a.platform().inform(text);
        txtReg_->clear();
        txtReg_->setFocus();
    };
    // Record 1 as it stands now, before the checks.
    int racesRun = 0;
    if (a.readHeader(s.HeaderBuffer)) racesRun = s.HeaderBuffer.racesRun;
    const double v = readNumber(ui::boxText(txtReg_));
    // The limits are tested before the count of races run, so each mistake gets its own message.
    // With 5 races run, 0 is refused as a wrong number, 6 as a race not yet run, and 3 goes on.
    if (v < 1 || v > MaxRealRaces) return refuse(QStringLiteral("ERRORE NUM. REGATA"));
    if (v > racesRun) return refuse(QStringLiteral("ERRORE, num. regata non corsa"));
    // The checks were made on the unrounded value. As both limits are whole numbers, rounding
    // cannot carry it outside them: 2.5 becomes a neighbouring race between 1 and racesRun.
    s.RankingRace = roundToInt16(v);

    // Off before the run starts, so that a second click cannot begin another one meanwhile.
    ok_->setEnabled(false);
    esci_->setEnabled(false);
    RealRunRequest rq;
    rq.race = s.RankingRace;
    rq.web = web_;
    rq.printFont = s.PrintFont;
    rq.started = [&a] { ui::showBanner(a.windows(), QStringLiteral("Form12")); };
    const RealRunResult result = classificaRegataReale(a.platform(), s.archive, rq);
    // Left empty for a printed run or one that did not finish, so the web sequence goes on only
    // after a completed web file.
    std::function<void()> next;
    if (web_ && result == RealRunResult::Done)
        next = [&a] {
            a.state().WebRace = 0;
            if (a.state().FileWebSeguenteReale) a.state().FileWebSeguenteReale();
        };
    ui::finishRunLater(&a, a.windows(), QStringLiteral("Form12"), QStringLiteral("Form9"), std::move(next));
}

void Form9::OK92_Click() {
    close();
    // The banner is a window of its own and would stay up if only Form9 were closed.
    ui::closeWindow(app().windows(), QStringLiteral("Form12"));
}

void Form9::aiuto_Click() { app().mostraGuida("GUIDE9.TXT"); }

// ---- Form14 ------------------------------------------------------------------

Form14::Form14(RealApp& app) : RealWindow(app, QStringLiteral("Form14")) {
    setWindowTitle(QStringLiteral("PENALIZZAZIONI   E    SQUALIFICHE"));
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut14"), &Form14::aiut14_Click));
    const ui::SailRow sail = ui::sailRow(this, col, QStringLiteral(" N.  VELICO"), QStringLiteral("TXTNAZ"),
                                         QStringLiteral("TXTNUMCOR"));
    // The remaining rows of the window go into the grid made by sailRow, from row 1 down, so that
    // their boxes line up with the sail number.
    QGridLayout* grid = sail.grid;
    txtNaz_ = sail.nation;
    txtNumCor_ = sail.sail;

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    using Handler = void (Form14::*)();
    // The order fixes the indices of options_, which OK141_Click reads by number: 1 is redress, 2
    // disqualification, 3 disqualification without discard. Moving a row here would store a
    // different decision.
    const struct {
        const char* name;
        const char* caption;
        Handler handler;
    } opts[] = {{"Option1", "PENALITA'", &Form14::Option1_Click},
                {"Option2", "RIPARAZIONE", &Form14::Option2_Click},
                {"Option3", "SQUALIFICA", &Form14::Option3_Click},
                {"Option4", "SQUALIFICA SENZA SCARTO", &Form14::Option4_Click}};
    for (int i = 0; i < 4; ++i)
        options_[i] =
            ui::option(frame, QString::fromLatin1(opts[i].name), QString::fromLatin1(opts[i].caption), this,
                       opts[i].handler);
    grid->addWidget(frame, 1, 0, 1, 2);

    label3_ = ui::label(this, QStringLiteral("Label3"), QStringLiteral("  NUOVA          POSIZIONE"));
    label3_->setWordWrap(true);
    txtPosiz_ = ui::lineEdit(this, QStringLiteral("TXTPOSIZ"), 2);
    grid->addWidget(label3_, 2, 0);
    grid->addWidget(txtPosiz_, 2, 1, Qt::AlignLeft);
    QLabel* label2 = ui::label(this, QStringLiteral("Label2"), QStringLiteral(" IN QUALE        REGATA ?"));
    label2->setWordWrap(true);
    txtRegata_ = ui::lineEdit(this, QStringLiteral("TXTREGATA"), 3);
    grid->addWidget(label2, 3, 0);
    grid->addWidget(txtRegata_, 3, 1, Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    QPushButton* ok = ui::button(this, QStringLiteral("OK141"), QStringLiteral("OK"), this, &Form14::OK141_Click);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(ui::button(this, QStringLiteral("OK142"), QStringLiteral("ESCI"), this, &Form14::OK142_Click));
    col->addLayout(row);

    options_[0]->setChecked(true);
    // Called directly, so that the position box matches the first option without relying on
    // setChecked to run its click handler.
    positionBox(true);
    txtNumCor_->setFocus();
}

void Form14::positionBox(bool enabled) {
    txtPosiz_->setEnabled(enabled);
    QPalette p = label3_->palette();
    // The label is greyed by hand along with the box. Its normal colour is taken from the window's
    // palette, not from the label's own, which may already be grey.
    p.setColor(QPalette::WindowText, enabled ? palette().color(QPalette::WindowText) : QColor(0x80, 0x80, 0x80));
    label3_->setPalette(p);
}

// A penalty and a redress give the boat a new position, so the box is open for them; the two
// disqualifications need none and close it.
void Form14::Option1_Click() { positionBox(true); }
void Form14::Option2_Click() { positionBox(true); }
void Form14::Option3_Click() { positionBox(false); }
void Form14::Option4_Click() { positionBox(false); }

// The chosen option is left as it is, so several boats can be entered in a row with the same kind
// of decision. The nation goes back to ITA.
void Form14::emptyBoxes() {
    txtNumCor_->clear();
    txtPosiz_->clear();
    txtRegata_->clear();
    txtNaz_->setText(QStringLiteral("ITA"));
}

void Form14::OK141_Click() {
    RealApp& a = app();
    DecisionInput in;
    // Penalty is the fallback when none of the other three options is checked, which covers the
    // first option without testing it.
    in.decision = options_[1]->isChecked()   ? Decision::Redress
                  : options_[2]->isChecked() ? Decision::Disqualify
                  : options_[3]->isChecked() ? Decision::DisqualifyNoDiscard
                                             : Decision::Penalty;
    in.nation = ui::boxText(txtNaz_);
    in.sail = ui::boxText(txtNumCor_);
    in.position = ui::boxText(txtPosiz_);
    in.race = ui::boxText(txtRegata_);
    // The texts go over as typed; the checks are made in there and come back as a result, which
    // the switch below turns into messages.
    const DecisionOutcome out = recordDecision(a.state().archive, in);
    auto refuse = [&](const QString& text, QLineEdit* box) {
        a.platform().inform(text);
        box->clear();
        box->setFocus();
    };
    // Stored is the one result that reaches the code after the switch. A wrong entry clears just
    // the box at fault, and a file error clears nothing, so the same entry can be sent again.
    switch (out.result) {
        case DecisionResult::NoSail:
        case DecisionResult::UnknownBoat: return refuse(QStringLiteral("ERRORE N. VELICO "), txtNumCor_);
        case DecisionResult::BadPosition: return refuse(QStringLiteral("ERRORE NUM. POSIZIONI"), txtPosiz_);
        case DecisionResult::BadRace: return refuse(QStringLiteral("ERRORE NUM. REGATA"), txtRegata_);
        case DecisionResult::FileError: a.fileError(a.state().archive.path(), out.error); return;
        case DecisionResult::Stored: break;
    }
    emptyBoxes();
    // After a penalty or redress the window stays open for the next boat; after a disqualification
    // it closes.
    if (in.decision == Decision::Penalty || in.decision == Decision::Redress) {
        txtNumCor_->setFocus();
        return;
    }
    close();
}

void Form14::OK142_Click() { close(); }

void Form14::aiut14_Click() { app().mostraGuida("GUIDE14.TXT"); }

}  // namespace ondara::realtime
