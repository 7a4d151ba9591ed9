/*
 * Takes arrivals entry for one race from the choice of race to the printed list. The two setup
 * functions and Form11 write the race number, the date and the new-race flags into the shared
 * RealState, and Form8's constructor copies them into a RealArrivalSession, so they must be set
 * before that window is shown. Each OK in Form8 hands one boat to the session, which fills the
 * list in the state that Form10 later pages through. While a Form8 is open, Form11 and the
 * race-number chooser leave the state's race alone.
 */
#include "realtime/arrival_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/text.h"
#include "ui_common/race_restart.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

namespace {
const QString kNotStored = QStringLiteral("L' ultimo dato non e' stato memorizzato con OK");

// racesRun as record 1 holds it now.
int racesRunOnDisk(RealApp& app) {
    // The read goes into the shared HeaderBuffer, so a call also refreshes what its other users
    // see. An unreadable header gives 0, and then no race number counts as already run.
    RealState& s = app.state();
    if (!app.readHeader(s.HeaderBuffer)) return 0;
    return s.HeaderBuffer.racesRunBounded();
}
}  // namespace

ui::EntryChooserSetup form21Setup(RealApp& app) {
    ui::EntryChooserSetup setup;
    setup.firstEntryPreselected = true;
    setup.setModeAtLoad = true;
    setup.helpFile = "GUIDE21.TXT";
    setup.newRaceWindow = QStringLiteral("Form11");
    // The two flags are set as opposites: a later entry gives NewRace 0 and EntryMode 1, a new
    // race gives 1 and 0. The lambda holds the application by reference, so the application must
    // outlive the setup.
    setup.setMode = [&app](bool later) {
        RealState& s = app.state();
        s.NewRace = later ? 0 : 1;
        s.EntryMode = later ? 1 : 0;
    };
    return setup;
}

ui::RaceNumberSetup form22Setup(RealApp& app) {
    ui::RaceNumberSetup setup;
    setup.maxRace = MaxRealRaces;
    setup.question = QStringLiteral(" DI QUALE REGATA VUOI         AGGIUNGERE GLI ARRIVI?");
    setup.boxLabel = QStringLiteral(" REGATA N.");
    // Passed as a call, not as a number, so the chooser gets the count on disk at the moment it
    // asks.
    setup.racesRun = [&app] { return racesRunOnDisk(app); };
    setup.accepted = [&app](int race) {
        // An arrivals window already open keeps its own race.
        if (app.windows().find(QStringLiteral("Form8"))) return;
        // With NewRace at 0 the next Form8 passes no date, and its session loads the boats already
        // entered for this race.
        app.state().RaceNo = race;
        app.state().NewRace = 0;
        app.state().EntryMode = 1;
    };
    return setup;
}

// ---- Form11 ------------------------------------------------------------------

Form11::Form11(RealApp& app) : RealWindow(app, QStringLiteral("Form11")) {
    setWindowTitle(QStringLiteral("NUMERO  E DATA  REGATA"));
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form11::aiuto_Click));
    auto* grid = new QGridLayout;
    col->addLayout(grid);
    text1_ = ui::lineEdit(this, QStringLiteral("Text1"), 2);
    text1_->setReadOnly(true);
    txtNumRace_ = ui::lineEdit(this, QStringLiteral("TXTNUMRACE"), 2);
    // "gg/mm/aa" is stored: 8 characters.
    datam_ = ui::lineEdit(this, QStringLiteral("DATAM"), 8);
    grid->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral(" REGATE GIA' CORSE")), 0, 0);
    grid->addWidget(text1_, 0, 1, Qt::AlignLeft);
    grid->addWidget(ui::label(this, QStringLiteral("Label2"), QStringLiteral(" REGATA  N.")), 1, 0);
    grid->addWidget(txtNumRace_, 1, 1, Qt::AlignLeft);
    grid->addWidget(ui::label(this, QStringLiteral("Label3"), QStringLiteral(" DATA   gg/mm/aa")), 2, 0);
    grid->addWidget(datam_, 2, 1, Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    QPushButton* ok = ui::button(this, QStringLiteral("OK111"), QStringLiteral("OK"), this, &Form11::OK111_Click);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(ui::button(this, QStringLiteral("OK112"), QStringLiteral("ESCI"), this, &Form11::OK112_Click));
    col->addLayout(row);

    // This shows the header already in memory. OK111_Click reads the record again before
    // comparing, so its decision does not rest on this text.
    text1_->setText(QString::number(app.state().HeaderBuffer.racesRun));
    txtNumRace_->setFocus();
}

// All checks come before the race is stored: blank box, range, open arrivals window, then the
// restart question. With 5 races run, race 3 asks for confirmation and race 6 does not; a refusal
// returns with this window still open. Form8 is shown last because its constructor reads the race,
// date and flags at once.
void Form11::OK111_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    if (ui::boxBlank(txtNumRace_)) {
        a.platform().inform(QStringLiteral("Manca numero regata"));
        txtNumRace_->setFocus();
        return;
    }
    const double v = readNumber(ui::boxText(txtNumRace_));
    // The range is tested on the unrounded value, so 0.6 is refused instead of being rounded up to
    // 1, and whatever reaches roundToInt16 fits its type.
    if (v < 1 || v > MaxRealRaces) {
        a.platform().inform(QStringLiteral("Il numero regata deve essere tra 1 e 16"));
        txtNumRace_->clear();
        txtNumRace_->setFocus();
        return;
    }
    const int race = roundToInt16(v);
    // An arrivals window already open keeps its own race.
    if (a.windows().find(QStringLiteral("Form8"))) {
        // The number typed here is dropped and the open window is brought up with the race it
        // already has.
        close();
        a.showWindow(QStringLiteral("Form8"));
        return;
    }
    // A race already run loses its arrivals at its first finisher.
    if (race <= racesRunOnDisk(a) && !ui::confirmRaceRestart(a.platform(), race)) return;
    s.CurRace = s.RaceNo = race;
    // The date is always 8 characters long; an empty box becomes eight blanks, which the session
    // takes as no date.
    s.RaceDate = padText(ui::boxText(datam_), 8);
    s.NewRace = 1;
    s.EntryMode = 0;
    close();
    a.showWindow(QStringLiteral("Form8"));
}

void Form11::OK112_Click() {
    close();
    // The Form12 banner may not be open, so the pointer is tested before use.
    if (QWidget* banner = app().windows().find(QStringLiteral("Form12"))) banner->close();
}

void Form11::aiuto_Click() { app().mostraGuida("GUIDE11.TXT"); }

// ---- Form8 -------------------------------------------------------------------

Form8::Form8(RealApp& app) : RealWindow(app, QStringLiteral("Form8")) {
    RealState& s = app.state();
    ArrivalSetup setup;
    setup.race = s.RaceNo;
    setup.newRace = s.NewRace != 0;
    // A later entry gets an empty date, because RaceDate can still hold the one typed for an
    // earlier new race.
    setup.raceDate = setup.newRace ? s.RaceDate : std::string();
    s.CurRace = s.RaceNo;
    s.HighestArrival = 0;
    // The session keeps references to the archive and to Arrivals, so both must outlive this
    // window. The setup is held by value, so later changes of RaceNo or NewRace do not reach a
    // window already open.
    session_ = std::make_unique<RealArrivalSession>(s.archive, s.Arrivals, setup);
    setWindowTitle(QStringLiteral("ARRIVI"));

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut8"), &Form8::aiut8_Click));
    const ui::SailRow sail = ui::sailRow(this, col, QStringLiteral("NUMERO VELICO"), QStringLiteral("TXTITA"),
                                         QStringLiteral("TXTNUMVEL"));
    // The shared sail row brings its own grid; PROGRESSIVO goes into the next row of it so that
    // the boxes line up.
    QGridLayout* grid = sail.grid;
    txtIta_ = sail.nation;
    txtNumVel_ = sail.sail;
    grid->addWidget(ui::label(this, QStringLiteral("Label2"), QStringLiteral("PROGRESSIVO")), 1, 0);
    txtProgr_ = ui::lineEdit(this, QStringLiteral("TXTPROGR"), 3);
    txtProgr_->setReadOnly(true);
    grid->addWidget(txtProgr_, 1, 1, Qt::AlignLeft);

    notes_ = std::make_unique<ui::NoteOptions>(this);
    col->addWidget(notes_->frame());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK81"), QStringLiteral("OK"), this, &Form8::OK81_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK82"), QStringLiteral("ESCI"), this, &Form8::OK82_Click));
    buttons->addWidget(
        ui::button(this, QStringLiteral("OK83"), QStringLiteral("LISTA ARRIVI"), this, &Form8::OK83_Click));
    col->addLayout(buttons);

    // Load: the boat table, the entered list and the numbering afresh.
    if (!session_->load() && !session_->errorText().empty())
        app.fileError(s.archive.path(), session_->errorText());
    // These values are right only after load(): before it the session reports 0 as the highest
    // arrival and 1 as the next.
    s.HighestArrival = session_->highestArrival();
    txtProgr_->setText(QString::number(session_->nextArrival()));
    txtNumVel_->setFocus();
}

void Form8::archiveChanged() {
    // The boat table and the race belong to the archive the window was
    // opened on.
    close();
}

// The session decides and the switch reports. Every refusal returns early and leaves the boat and
// note as typed, so the user can correct them and press OK again; only Stored reaches the lines
// that empty the boxes.
void Form8::OK81_Click() {
    RealApp& a = app();
    ArrivalEntry entry;
    entry.nation = ui::boxText(txtIta_);
    entry.sail = ui::boxText(txtNumVel_);
    entry.code = notes_->chosen();
    switch (session_->store(entry)) {
        case ArrivalResult::UnknownBoat:
            a.platform().inform(QStringLiteral("ERRORE NUMERO VELICO"));
            txtNumVel_->setFocus();
            return;
        case ArrivalResult::AlreadyEntered:
            a.platform().inform(QStringLiteral("Numero velico gia' inserito!!"));
            txtNumVel_->setFocus();
            return;
        case ArrivalResult::NumberTooHigh:
            a.platform().inform(QStringLiteral("Numero d' arrivo oltre 199: l' arrivo non e' stato memorizzato"));
            txtNumVel_->setFocus();
            return;
        // No box gets the focus here, because the race was fixed when the window opened and
        // nothing typed in it can change that.
        case ArrivalResult::BadRace:
            a.platform().inform(QStringLiteral("ERRORE NUMERO REGATA"));
            return;
        case ArrivalResult::FileError:
            a.fileError(a.state().archive.path(), session_->errorText());
            txtNumVel_->setFocus();
            return;
        case ArrivalResult::Stored: break;
    }
    // After an arrival the box shows the number the next one will get. After a coded boat it stays
    // blank until another arrival is stored.
    if (entry.code == ResultCode::None)
        txtProgr_->setText(QString::number(session_->nextArrival()));
    else
        txtProgr_->clear();
    txtNumVel_->clear();
    // The nation goes back to ITA, so for Italian boats only the sail number has to be typed.
    txtIta_->setText(QStringLiteral("ITA"));
    notes_->clear();
    txtNumVel_->setFocus();
}

void Form8::OK82_Click() { close(); }

void Form8::OK83_Click() {
    RealApp& a = app();
    // OK81_Click empties this box only after storing, so text left in it means a boat that is not
    // yet in the list.
    if (!ui::boxBlank(txtNumVel_)) {
        a.platform().inform(kNotStored);
        return;
    }
    // The list can be shown after this window closes because its rows live in the application
    // state, not in the session.
    close();
    // The cast gives null if no Form10 came back, and the list is then not filled.
    if (auto* f10 = qobject_cast<Form10*>(a.showWindow(QStringLiteral("Form10")))) f10->showList();
}

void Form8::aiut8_Click() { app().mostraGuida("GUIDE8.TXT"); }

// ---- Form10 ------------------------------------------------------------------

Form10::Form10(RealApp& app) : RealWindow(app, QStringLiteral("Form10")) {
    setWindowTitle(QStringLiteral("LISTA  ARRIVI"));
    ui::PagedListSetup setup;
    // At 22 rows a page, 50 entries fill two pages and leave 6 for a third.
    setup.rowsPerPage = 22;
    setup.firstPageBlankLines = 4;
    setup.laterPageBlankLines = 4;
    setup.columns = 46;
    setup.headings = {{QStringLiteral("Label1"), QStringLiteral(" N. VELICO"), 3},
                      {QStringLiteral("Label2"), QStringLiteral("  ARRIVO"), 24}};
    setup.endSeenAfterRow = false;
    list_ = new ui::PagedList(this, setup, [this] { close(); });
}

void Form10::showList() {
    const ArrivalList& rows = app().state().Arrivals;
    // Counting stops at the first unused row, so the rows must be filled from 1 without gaps. At
    // 199 the loop still tests row 200; at 200 it ends before asking for row 201, which the arrays
    // do not have.
    int count = 0;
    while (count < ArrivalRows && rows.rowUsed(count + 1)) ++count;
    // The callback outlives this call, which is sound because rows refers to the application state
    // and not to a local copy. The row number is used directly as the index, and index 0 holds no
    // entry.
    list_->setRows(count, [&rows](ui::ReportPage& page, int row, bool) {
        page.tabColumn(4).text(rows.keys[row]).tabColumn(26).text(rows.codes[row]).endLine();
    });
    list_->firstPage();
}

}  // namespace ondara::realtime
