#include "handicap/event/form19.h"

#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextLayout>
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

// Columns of the race table: the race number, the three start-time boxes,
// then miles, coefficient and date, with a stretching gap before each.
constexpr int kNumberColumn = 0;
constexpr int kBoxColumns[] = {1, 2, 3, 5, 7, 9};
constexpr int kGapColumns[] = {4, 6, 8};

// Distance from the centre of the third word from the end of text to the
// centre of the last one, laid out in font.
qreal headingsSpan(const QString& text, const QFont& font) {
    QList<std::pair<int, int>> words;  // start and end of each word
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ')) continue;
        if (i == 0 || text.at(i - 1) == QLatin1Char(' ')) words.append({i, i});
        words.last().second = i + 1;
    }
    if (words.size() < 3) return 0;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    auto centre = [&](const std::pair<int, int>& w) {
        return (line.cursorToX(w.first) + line.cursorToX(w.second)) / 2;
    };
    return centre(words.last()) - centre(words[words.size() - 3]);
}

// Widens the blanks of a caption whose last three words head three columns
// of the given pitch, so that each word stands centred over its column;
// returns the margin to leave on the right of the caption for the last
// word to stand over the middle of a box of boxWidth.
int setOverColumns(QLabel* label, int boxWidth, int pitch) {
    const QString text = label->text();
    const QString lastWord = text.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty);
    QFont font = label->font();
    // The span grows in step with the word spacing, by however many
    // blanks the text engine gives it to.
    const qreal plain = headingsSpan(text, font);
    font.setWordSpacing(10);
    const qreal perPixel = (headingsSpan(text, font) - plain) / 10;
    if (perPixel > 0) {
        font.setWordSpacing((2.0 * pitch - plain) / perPixel);
        label->setFont(font);
    }
    return qMax(0, qRound((boxWidth - QFontMetricsF(label->font()).horizontalAdvance(lastWord)) / 2));
}

bool digitsOnly(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
}  // namespace

QString Form19::elementName(const char* array, int race) { return ui::elementName(array, race); }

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
    int spacing = grid->horizontalSpacing();
    if (spacing < 0) spacing = 6;
    grid->setHorizontalSpacing(spacing);
    for (int r = 1; r <= MaxRaces; ++r) {
        grid->addWidget(new QLabel(QString::number(r), races), r, kNumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        TEXT1[r] = ui::lineEdit(races, elementName("TEXT1", r), 2);
        TEXT2[r] = ui::lineEdit(races, elementName("TEXT2", r), 2);
        TEXT3[r] = ui::lineEdit(races, elementName("TEXT3", r), 2);
        Text4[r] = ui::lineEdit(races, elementName("Text4", r), 5);
        Text5[r] = ui::lineEdit(races, elementName("Text5", r), 4);
        Text6[r] = ui::lineEdit(races, elementName("Text6", r), 8);
        // The time boxes keep one width: the start caption is set over them.
        for (QLineEdit* box : {TEXT1[r], TEXT2[r], TEXT3[r]}) box->setFixedWidth(box->maximumWidth());
        QLineEdit* row[] = {TEXT1[r], TEXT2[r], TEXT3[r], Text4[r], Text5[r], Text6[r]};
        for (int c = 0; c < 6; ++c) grid->addWidget(row[c], r, kBoxColumns[c]);
        ui::controllaVirgola(Text4[r], app.platform(), t.milesComma);
        ui::controllaVirgola(Text5[r], app.platform(), t.coefficientComma);
    }
    const QString heads[] = {t.milesLabel, t.coefficientLabel, t.dateLabel};
    for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(heads[c], races), 0, kBoxColumns[c + 3]);
    auto* start = new QLabel(t.startLabel, races);
    const int boxWidth = TEXT1[1]->maximumWidth();
    // The caption's last three words stand over the three time boxes; its
    // first part lies over the race numbers.
    const int right = setOverColumns(start, boxWidth, boxWidth + spacing);
    start->setContentsMargins(0, 0, right, 0);
    grid->addWidget(start, 0, kNumberColumn, 1, 4, Qt::AlignRight | Qt::AlignBottom);
    const int startWidth = start->sizeHint().width();
    grid->setColumnMinimumWidth(kNumberColumn, qMax(0, startWidth - 3 * (boxWidth + spacing)));
    // The gaps between the groups of columns take what the frame has over:
    // the table runs from one side of the frame to the other.
    for (int c : kGapColumns) grid->setColumnStretch(c, 1);
    for (QLineEdit* box : findChildren<QLineEdit*>()) ui::svuotaAlPrimoTasto(box, firstKey);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK191"), t.ok, this, &Form19::OK191_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK192"), t.exit, this, &Form19::OK192_Click));
}

void Form19::onShown() {
    // Shown again while open, it only comes to the front.
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

// The values shown belong to the archive they were read from: OK must not
// write them into another one.
void Form19::archiveChanged() { close(); }

void Form19::Form_Load() {
    const EventTexts& t = app().profile().events;
    HandicapState& s = app().state();
    penaltyWarning_ = false;
    s.FirstKey.arm();
    setWindowTitle(app().archiveCaption(t.editCaption));
    if (!app().readHeader(s.HeaderBuffer)) {
        app().platform().inform(kEmpty);
        close();
        return;
    }
    const EventHeader& h = s.HeaderBuffer;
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

void Form19::penaltyClicked(int option) {
    // Clicking the option already selected changes nothing: no warning.
    if (!penaltyWarning_ || option == penaltyOption_) return;
    const platform::Answer a = app().platform().ask(app().profile().events.penaltyWarning, platform::Buttons::OkCancel,
                                                    platform::Icon::Warning, platform::Answer::Ok);
    if (a == platform::Answer::Ok) {
        penaltyOption_ = option;
        return;
    }
    penaltyWarning_ = false;
    (penaltyOption_ == 1 ? POPTION1 : POPTION2)->setChecked(true);
    close();
}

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
    if (!digitsOnly(racesRun) || racesRun.toInt() > MaxRaces) {
        refuse(t.racesRunError, TXTNREGAT);
        return;
    }
    for (int r = 1; r <= MaxRaces; ++r) {
        const int hour = roundToInt16(readNumber(ui::boxText(TEXT1[r])));
        const int minute = roundToInt16(readNumber(ui::boxText(TEXT2[r])));
        const int second = roundToInt16(readNumber(ui::boxText(TEXT3[r])));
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
        if (miles != Text4[r]->text()) ui::showStored(Text4[r], miles);
        if (readNumber(ui::boxText(Text5[r])) <= 0.4) ui::showStored(Text5[r], QStringLiteral("1"));
        h.raceCoefficient[r] = ui::boxText(Text5[r]);
        h.raceMiles[r] = readNumber(toCp1252(miles));
        h.raceDate[r] = ui::boxText(Text6[r]);
    }
    h.scoringSystem = scoring;
    h.groupPointsSource = Option1->isChecked() ? 1 : 2;
    h.penaltyMode = std::string(1, POPTION1->isChecked() ? '1' : '2');

    if (!app().writeHeader(h)) return;
    s.HeaderBuffer = EventHeader::decode(h.encode());
    close();
    if (QWidget* w = app().windows().find(QStringLiteral("Form2"))) w->close();
}

void Form19::OK192_Click() { close(); }

void Form19::aiuto_Click() { app().mostraGuida(app().profile().events.editHelpFile); }

}  // namespace ondara::handicap
