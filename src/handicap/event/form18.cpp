/*
 * Collects the heading data of an archive and stores it as a header record with an empty race
 * table. The constructor builds the boxes and presets one option in each frame. OK181_Click checks
 * the input, fills an EventHeader and writes it, and only then updates the shared HandicapState
 * and hands over to Form3. Leaving through OK182_Click writes nothing.
 */
#include "handicap/event/form18.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form18::Form18(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form18")) {
    const EventTexts& t = app.profile().events;

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form18::aiuto_Click, t.help));
    auto* fields = new QFormLayout;
    outer->addLayout(fields);
    TXTMANIFES = ui::lineEdit(this, QStringLiteral("TXTMANIFES"), 30);
    TXTCIRCOLO = ui::lineEdit(this, QStringLiteral("TXTCIRCOLO"), 25);
    TXTMANCHE = ui::lineEdit(this, QStringLiteral("TXTMANCHE"), 1);
    fields->addRow(t.eventLabel, TXTMANIFES);
    fields->addRow(t.clubLabel, TXTCIRCOLO);
    fields->addRow(t.heatLabel, TXTMANCHE);

    // Radio buttons exclude one another only within one parent widget, so the three choices sit in
    // separate frames and can be set independently.
    auto* scoring = new QGroupBox(t.scoringFrame, this);
    CHKOLI = ui::option(scoring, QStringLiteral("CHKOLI"), t.olympic);
    CHKMIN = ui::option(scoring, QStringLiteral("CHKMIN"), t.lowPoint);
    CHKMAX = ui::option(scoring, QStringLiteral("CHKMAX"), t.highPoint);
    auto* groups = new QGroupBox(t.newGroupFrame, this);
    Option1 = ui::option(groups, QStringLiteral("Option1"), t.newGroupOption1);
    Option2 = ui::option(groups, QStringLiteral("Option2"), t.newGroupOption2);
    auto* penalty = new QGroupBox(t.penaltyFrame, this);
    POption1 = ui::option(penalty, QStringLiteral("POption1"), t.newPenaltyOption1);
    POption2 = ui::option(penalty, QStringLiteral("POption2"), t.newPenaltyOption2);
    outer->addWidget(scoring);
    outer->addWidget(groups);
    outer->addWidget(penalty);
    // Left untouched, these presets are stored as scoring system 1, group points source 2 and
    // penalty mode '1'.
    CHKOLI->setChecked(true);
    Option2->setChecked(true);
    POption1->setChecked(true);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK181"), t.ok, this, &Form18::OK181_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK182"), t.exit, this, &Form18::OK182_Click));

    archiveChanged();
}

// The window writes into whichever archive is open: its caption follows it.
void Form18::archiveChanged() { setWindowTitle(app().archiveCaption(app().profile().events.newCaption)); }

// Both refusals, a blank name and a missing scoring option, return before writeHeader, so the
// archive and the shared state stay as they were.
void Form18::OK181_Click() {
    const EventTexts& t = app().profile().events;
    platform::Platform& ui = app().platform();
    if (ui::boxBlank(TXTMANIFES)) {
        ui.inform(t.noEventName);
        TXTMANIFES->setFocus();
        return;
    }
    // A fresh record: nothing of an earlier archive's header is carried over.
    EventHeader h;
    h.eventName = ui::boxText(TXTMANIFES);
    h.organizingClub = ui::boxText(TXTCIRCOLO);
    h.heatNumber = roundToInt16(readNumber(ui::boxText(TXTMANCHE)));
    if (CHKOLI->isChecked())
        h.scoringSystem = 1;
    else if (CHKMIN->isChecked())
        h.scoringSystem = 2;
    else if (CHKMAX->isChecked())
        h.scoringSystem = 3;
    else {
        ui.inform(t.noScoring);
        return;
    }
    // Here and for the penalty only the first button is asked; anything else counts as the second
    // value.
    h.groupPointsSource = Option1->isChecked() ? 1 : 2;
    h.penaltyMode = std::string(1, POption1->isChecked() ? '1' : '2');
    h.racesRun = 0;
    h.clearRaceTable();
    HandicapState& s = app().state();
    // When the write fails the window stays open with its entries, and HeaderBuffer, AddMode and
    // RecPos keep their old values.
    if (!app().writeHeader(h)) return;
    // Going through encode and decode leaves in memory the values as the record format holds them,
    // not as they were typed.
    s.HeaderBuffer = EventHeader::decode(h.encode());
    // The boat entry then writes the boats from record 2 on, in create mode.
    s.AddMode = 0;
    s.RecPos = 2;
    close();
    app().showWindow(QStringLiteral("Form3"));
}

void Form18::OK182_Click() { close(); }

void Form18::aiuto_Click() { app().mostraGuida(app().profile().events.newHelpFile); }

}  // namespace ondara::handicap
