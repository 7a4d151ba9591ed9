/*
 * Edits the event data kept in the archive's header. The first showing loads the header into the
 * boxes and keeps a copy in header_; OK checks every box, lays the edited values over that copy,
 * writes it and refreshes the shared HeaderBuffer. Until that write nothing reaches the disk, so
 * closing by any other way drops the edits. The penalty options have a path of their own, because
 * changing them asks for a confirmation that can close the window.
 */
#include "handicap/form19.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "ui_common/comma_guard.h"
#include "ui_common/first_key.h"
#include "ui_common/typed_width.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");

// Accepts the characters 0 to 9 alone, so an empty text, a sign, a decimal point or an inner space
// all fail.
bool digitsOnly(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
}  // namespace

// Builds the object name of one box in a row of boxes: TEXT1 and race 3 give "TEXT1(3)".
QString Form19::elementName(const char* array, int race) {
    return QString::fromLatin1(array) + QLatin1Char('(') + QString::number(race) + QLatin1Char(')');
}

Form19::Form19(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form19")) {
    const EventTexts& t = app.profile().events;
    ui::FirstKeyFlag& firstKey = app.state().FirstKey;

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form19::aiuto_Click, t.help));
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* fields = new QFormLayout;
    top->addLayout(fields);
    TXTMANIFES = ui::lineEdit(this, QStringLiteral("TXTMANIFES"), 30);
    TXTCIRCOLO = ui::lineEdit(this, QStringLiteral("TXTCIRCOLO"), 25);
    TXTMANCHE = ui::lineEdit(this, QStringLiteral("TXTMANCHE"), 1);
    TXTNREGAT = ui::lineEdit(this, QStringLiteral("TXTNREGAT"), 3);
    fields->addRow(t.eventLabel, TXTMANIFES);
    fields->addRow(t.clubLabel, TXTCIRCOLO);
    fields->addRow(t.heatLabel, TXTMANCHE);
    fields->addRow(t.racesRunLabel, TXTNREGAT);

    auto* options = new QVBoxLayout;
    top->addLayout(options);
    // Radio buttons exclude each other within one parent, so each group box makes its own set and
    // a choice in one leaves the other two alone.
    auto* scoring = new QGroupBox(t.scoringFrame, this);
    CHKOLI = ui::option(scoring, QStringLiteral("CHKOLI"), t.olympic);
    CHKMIN = ui::option(scoring, QStringLiteral("CHKMIN"), t.lowPoint);
    CHKMAX = ui::option(scoring, QStringLiteral("CHKMAX"), t.highPoint);
    auto* groups = new QGroupBox(t.editGroupFrame, this);
    Option1 = ui::option(groups, QStringLiteral("Option1"), t.editGroupOption1);
    Option2 = ui::option(groups, QStringLiteral("Option2"), t.editGroupOption2);
    auto* penalty = new QGroupBox(t.penaltyFrame, this);
    // clicked comes from the user only (mouse, keyboard), never from setChecked.
    POPTION1 = ui::option(penalty, QStringLiteral("POPTION1"), t.editPenaltyOption1, this, &Form19::POPTION1_Click);
    POPTION2 = ui::option(penalty, QStringLiteral("POPTION2"), t.editPenaltyOption2, this, &Form19::POPTION2_Click);
    options->addWidget(scoring);
    options->addWidget(groups);
    options->addWidget(penalty);
    // The selections of the window as designed; the load sets them.
    CHKOLI->setChecked(true);
    Option2->setChecked(true);
    POPTION2->setChecked(true);

    auto* races = new QGroupBox(t.raceFrame, this);
    outer->addWidget(races);
    auto* grid = new QGridLayout(races);
    grid->addWidget(new QLabel(t.startLabel, races), 0, 1, 1, 3);
    grid->addWidget(new QLabel(t.milesLabel, races), 0, 4);
    grid->addWidget(new QLabel(t.coefficientLabel, races), 0, 5);
    grid->addWidget(new QLabel(t.dateLabel, races), 0, 6);
    // Race r stands in grid row r, below the headings in row 0, and the box arrays use the same
    // index; their element 0 is not filled here.
    for (int r = 1; r <= MaxRaces; ++r) {
        grid->addWidget(new QLabel(QString::number(r), races), r, 0);
        TEXT1[r] = ui::lineEdit(races, elementName("TEXT1", r), 2);
        TEXT2[r] = ui::lineEdit(races, elementName("TEXT2", r), 2);
        TEXT3[r] = ui::lineEdit(races, elementName("TEXT3", r), 2);
        Text4[r] = ui::lineEdit(races, elementName("Text4", r), 5);
        Text5[r] = ui::lineEdit(races, elementName("Text5", r), 4);
        Text6[r] = ui::lineEdit(races, elementName("Text6", r), 8);
        QLineEdit* row[] = {TEXT1[r], TEXT2[r], TEXT3[r], Text4[r], Text5[r], Text6[r]};
        for (int c = 0; c < 6; ++c) grid->addWidget(row[c], r, c + 1);
        ui::controllaVirgola(Text4[r], app.platform(), t.milesComma);
        ui::controllaVirgola(Text5[r], app.platform(), t.coefficientComma);
    }
    grid->setColumnStretch(7, 1);
    // Has to stay after the last box is made, since it finds the boxes by searching the window,
    // the race group included. They all share one first-key flag.
    for (QLineEdit* box : findChildren<QLineEdit*>()) ui::svuotaAlPrimoTasto(box, firstKey);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK191"), t.ok, this, &Form19::OK191_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK192"), t.exit, this, &Form19::OK192_Click));
}

void Form19::onShown() {
    // Shown again while open, it only comes to the front.
    if (loaded_) return;
    // Set before the load, so that a further showing can't start a second load over what the user
    // has typed.
    loaded_ = true;
    Form_Load();
}

// The values shown belong to the archive they were read from: OK must not
// write them into another one.
void Form19::archiveChanged() { close(); }

void Form19::Form_Load() {
    const EventTexts& t = app().profile().events;
    HandicapState& s = app().state();
    // While this is false penaltyClicked returns at once. It turns true again near the end, once
    // penaltyOption_ holds the stored choice to compare with.
    penaltyWarning_ = false;
    s.FirstKey.arm();
    setWindowTitle(app().archiveCaption(t.editCaption));
    if (!app().readHeader(s.HeaderBuffer)) {
        app().platform().inform(kEmpty);
        close();
        return;
    }
    const EventHeader& h = s.HeaderBuffer;
    // OK builds on this copy and not on HeaderBuffer, which other windows read into as well.
    header_ = h;
    // Filling the boxes is no typing: a comma stored in a coefficient is
    // shown, not refused (and lost) before the user has touched it.
    const auto show = [](QLineEdit* box, const QString& text) {
        const QSignalBlocker quiet(box);
        ui::showStored(box, text);
    };
    show(TXTMANIFES, fromCp1252(h.eventName));
    show(TXTCIRCOLO, fromCp1252(h.organizingClub));
    show(TXTMANCHE, QString::number(h.heatNumber));
    show(TXTNREGAT, QString::number(h.racesRun));
    for (int r = 1; r <= MaxRaces; ++r) {
        show(TEXT1[r], QString::number(h.startHour[r]));
        show(TEXT2[r], QString::number(h.startMinute[r]));
        show(TEXT3[r], QString::number(h.startSecond[r]));
        // Miles are stored as a number and need formatting; coefficient and date are stored as
        // text and appear as they were saved.
        show(Text4[r], QString::fromStdString(formatNumber(h.raceMiles[r])));
        show(Text5[r], fromCp1252(h.raceCoefficient[r]));
        show(Text6[r], fromCp1252(h.raceDate[r]));
    }
    // Every stored value gets an option (0 after the data reset included),
    // so that a plain OK keeps the penalty mode and group source on disk.
    const int scoring = (h.scoringSystem >= 1 && h.scoringSystem <= 3) ? h.scoringSystem : t.otherScoringOption;
    (scoring == 1 ? CHKOLI : scoring == 2 ? CHKMIN : CHKMAX)->setChecked(true);
    penaltyOption_ = h.penaltyByPercentage() ? 1 : 2;
    (penaltyOption_ == 1 ? POPTION1 : POPTION2)->setChecked(true);
    penaltyWarning_ = true;
    (h.groupPointsSource == 1 ? Option1 : Option2)->setChecked(true);
}

void Form19::POPTION1_Click() { penaltyClicked(1); }
void Form19::POPTION2_Click() { penaltyClicked(2); }

// The button has already moved when this runs, so penaltyOption_ is what remembers the last
// accepted choice. Loaded with 2, a click on option 1 asks; after Ok a second click on 1 is
// silent, and a click on 2 asks again.
void Form19::penaltyClicked(int option) {
    // Clicking the option already selected changes nothing: no warning.
    if (!penaltyWarning_ || option == penaltyOption_) return;
    const platform::Answer a = app().platform().ask(app().profile().events.penaltyWarning, platform::Buttons::OkCancel,
                                                    platform::Icon::Warning, platform::Answer::Ok);
    if (a == platform::Answer::Ok) {
        penaltyOption_ = option;
        return;
    }
    // Declining puts the old option back and closes the whole window, so edits in the other boxes
    // are dropped too.
    penaltyWarning_ = false;
    (penaltyOption_ == 1 ? POPTION1 : POPTION2)->setChecked(true);
    close();
}

// Gives the miles text with a comma in the fourth position turned into a point, where the profile
// wants it: "123,5" becomes "123.5", while "12,5" has its comma in the third position and stays.
// The box itself is not changed here.
QString Form19::milesText(int race) const {
    QString text = Text4[race]->text();
    if (app().profile().events.repairMilesComma && text.size() >= 4 && text.at(3) == QLatin1Char(','))
        text[3] = QLatin1Char('.');
    return text;
}

bool Form19::refuse(const QString& message, QLineEdit* box) {
    app().platform().inform(message);
    box->setFocus();
    return false;
}

void Form19::OK191_Click() {
    const EventTexts& t = app().profile().events;
    HandicapState& s = app().state();

    // Every check runs before anything changes, in the boxes or on disk.
    if (ui::boxBlank(TXTMANIFES)) {
        refuse(t.noEventName, TXTMANIFES);
        return;
    }
    const QString racesRun = TXTNREGAT->text().trimmed();
    // Zero races are accepted. A minus sign already fails the digit test, so the upper limit is
    // the one bound left to check.
    if (!digitsOnly(racesRun) || racesRun.toInt() > MaxRaces) {
        refuse(t.racesRunError, TXTNREGAT);
        return;
    }
    // Every race row is checked, including those beyond the number of races run, because all of
    // them are written.
    for (int r = 1; r <= MaxRaces; ++r) {
        const int hour = roundToInt16(readNumber(ui::boxText(TEXT1[r])));
        const int minute = roundToInt16(readNumber(ui::boxText(TEXT2[r])));
        const int second = roundToInt16(readNumber(ui::boxText(TEXT3[r])));
        // Hour 24 is accepted, whereas minutes and seconds end at 59.
        if (hour < 0 || hour > 24) {
            refuse(t.startHourError, TEXT1[r]);
            return;
        }
        if (minute < 0 || minute > 59) {
            refuse(t.startMinuteError, TEXT2[r]);
            return;
        }
        if (second < 0 || second > 59) {
            refuse(t.startSecondError, TEXT3[r]);
            return;
        }
        // Tested on the same repaired text that is stored further down. Zero miles pass.
        if (readNumber(toCp1252(milesText(r))) < 0) {
            refuse(t.negativeMiles, Text4[r]);
            return;
        }
    }
    std::int16_t scoring = 0;
    if (CHKOLI->isChecked())
        scoring = 1;
    else if (CHKMIN->isChecked())
        scoring = 2;
    else if (CHKMAX->isChecked())
        scoring = 3;
    else {
        app().platform().inform(t.noScoring);
        return;
    }

    // Starting from the loaded header keeps the fields that have no box in this window.
    EventHeader h = header_;
    h.eventName = ui::boxText(TXTMANIFES);
    h.organizingClub = ui::boxText(TXTCIRCOLO);
    h.heatNumber = roundToInt16(readNumber(ui::boxText(TXTMANCHE)));
    h.racesRun = static_cast<std::int16_t>(racesRun.toInt());
    for (int r = 1; r <= MaxRaces; ++r) {
        h.startHour[r] = roundToInt16(readNumber(ui::boxText(TEXT1[r])));
        h.startMinute[r] = roundToInt16(readNumber(ui::boxText(TEXT2[r])));
        h.startSecond[r] = roundToInt16(readNumber(ui::boxText(TEXT3[r])));
        const QString miles = milesText(r);
        // The box is brought in line with the repaired text, so it shows the number that is saved.
        if (miles != Text4[r]->text()) ui::showStored(Text4[r], miles);
        // Has to come before the coefficient is read from the box. A value of 0.4 or less becomes
        // "1", while 0.5 is kept.
        if (readNumber(ui::boxText(Text5[r])) <= 0.4) ui::showStored(Text5[r], QStringLiteral("1"));
        h.raceCoefficient[r] = ui::boxText(Text5[r]);
        h.raceMiles[r] = readNumber(toCp1252(miles));
        h.raceDate[r] = ui::boxText(Text6[r]);
    }
    h.scoringSystem = scoring;
    h.groupPointsSource = Option1->isChecked() ? 1 : 2;
    h.penaltyMode = std::string(1, POPTION1->isChecked() ? '1' : '2');

    // If the write fails, the window stays open with the entries in it and HeaderBuffer keeps its
    // former values.
    if (!app().writeHeader(h)) return;
    // Passing the header through encode and decode leaves in memory the values as the record
    // format holds them, not as they were typed.
    s.HeaderBuffer = EventHeader::decode(h.encode());
    close();
    // A finished edit closes the archive menu too if it is open; the exit button leaves it alone.
    if (QWidget* w = app().windows().find(QStringLiteral("Form2"))) w->close();
}

void Form19::OK192_Click() { close(); }

void Form19::aiuto_Click() { app().mostraGuida(app().profile().events.editHelpFile); }

}  // namespace ondara::handicap
