/*
 * Finds one boat by nation and sail number, shows its data and race results, and writes the
 * corrected record back. CERCA fills found_ with the raw record and its key, and showBoat decodes
 * it into the boxes. OK works only while found_ is filled: it tidies the numbers, checks the
 * boxes, builds the new record on top of the stored one and saves it. A new search or a change of
 * archive empties found_, so a save needs a successful search before it.
 */
#include "handicap/boats/form5.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "ui_common/comma_guard.h"
#include "ui_common/boat_view.h"
#include "ui_common/first_key.h"
#include "ui_common/typed_width.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
// CERCA shows this one when the key is incomplete, while OK uses kMissingKey for the same two
// boxes.
const QString kNoKey = QStringLiteral("IMMETTI UN NUMERO VELICO E LA NAZIONE");
const QString kNotFound = QStringLiteral(" ERRORE NUMERO VELA");
const QString kMissingKey = QStringLiteral("MANCA N. VELICO O NAZIONE");
const QString kMissingYacht = QStringLiteral("MANCA NOME YACHT");
const QString kBadGroup = QStringLiteral("ERRORE NUMERO GRUPPO");
const QString kDuplicate = QStringLiteral("NUMERO VELICO GIA' PRESENTE");

// Columns of the race block.
enum Column { Race, Hour, Minute, Second, Day, Note, General, Group, Percent };

std::string text(const QLineEdit* box) { return ui::boxText(box); }

// Names are kept in capitals: the box shows one of its full width whole.
void fitCapitals(QLineEdit* box, int chars) {
    const QFontMetrics fm(box->font());
    // For a 17 character name the width is that of seventeen capital N plus three average
    // characters.
    box->setMinimumWidth(fm.horizontalAdvance(QString(chars, QLatin1Char('N'))) + 3 * fm.averageCharWidth());
}

// A loaded value is shown, not typed: no first-key or comma check runs.
void showText(QLineEdit* box, const std::string& bytes) {
    // The signals stay blocked until this function returns, so both the new text and the cursor
    // move pass unseen by the box's listeners.
    const QSignalBlocker quiet(box);
    ui::showStored(box, fromCp1252(bytes));
    // A text longer than the box is shown from its beginning.
    box->setCursorPosition(0);
}
}  // namespace

// Builds one window for both kinds of penalties. percentage_ is set in the initializer list
// because texts() already reads it in this body. Without percentages the Text10 boxes are never
// created and stay null, so each use of them elsewhere is guarded by the same flag.
Form5::Form5(HandicapApp& app, bool percentage)
    : HandicapWindow(app, percentage ? QStringLiteral("Form25") : QStringLiteral("Form5")),
      percentage_(percentage),
      kind_(handicapBoatKind(app.profile().cut)) {
    const BoatViewTexts& t = app.profile().boatView;
    const BoatViewWindowTexts& w = texts();
    ui::FirstKeyFlag& firstKey = app.state().FirstKey;

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut5"), &Form5::aiut5_Click, w.help));
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* fields = new QGridLayout;
    top->addLayout(fields);
    Text7 = ui::lineEdit(this, QStringLiteral("Text7"), 3);
    TEXT1 = ui::lineEdit(this, QStringLiteral("TEXT1"), 6);
    TEXT2 = ui::lineEdit(this, QStringLiteral("TEXT2"), 17);
    TXTIPO = ui::lineEdit(this, QStringLiteral("TXTIPO"), 10);
    TEXT3 = ui::lineEdit(this, QStringLiteral("TEXT3"), 17);
    Text4 = ui::lineEdit(this, QStringLiteral("Text4"), 5);
    Text5 = ui::lineEdit(this, QStringLiteral("Text5"), app.profile().boatEntry.ratingTypedWidth);
    Text6 = ui::lineEdit(this, QStringLiteral("Text6"), 1);
    for (QLineEdit* name : {TEXT2, TEXT3}) fitCapitals(name, 17);
    auto* key = new QHBoxLayout;
    key->addWidget(Text7);
    key->addWidget(TEXT1);
    key->addStretch();
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("N.  VELICO"), this), row, 0);
    fields->addLayout(key, row++, 1);
    const std::pair<QString, QLineEdit*> rows[] = {
        {QStringLiteral("NOME YACHT"), TEXT2}, {QStringLiteral("TIPO"), TXTIPO}, {QStringLiteral("SKIPPER"), TEXT3},
        {QStringLiteral("CIRCOLO"), Text4},    {t.ratingLabel, Text5},           {QStringLiteral("GRUPPO"), Text6}};
    for (const auto& [caption, box] : rows) {
        fields->addWidget(new QLabel(caption, this), row, 0);
        fields->addWidget(box, row++, 1, Qt::AlignLeft);
    }
    auto* buttons = new QVBoxLayout;
    top->addSpacing(24);
    top->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK51"), QStringLiteral("CERCA"), this, &Form5::OK51_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK52"), QStringLiteral("OK"), this, &Form5::OK52_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK53"), QStringLiteral("ESCI"), this, &Form5::OK53_Click));
    buttons->addStretch();
    top->addStretch();

    auto* races = new QGroupBox(QStringLiteral("DATI DELLE REGATE"), this);
    outer->addWidget(races);
    auto* grid = new QGridLayout(races);
    // Headings of one column break into two lines, with room for both.
    auto heading = [&](const QString& caption, int column, int span = 1) {
        auto* l = new QLabel(caption, races);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Only a heading over a single column wraps. The arrival heading spans three columns and
        // stays on one line.
        l->setWordWrap(span == 1);
        l->setMinimumHeight(2 * l->fontMetrics().lineSpacing() + 2);
        grid->addWidget(l, 1, column, 1, span);
    };
    heading(QStringLiteral(" ARRIVO     hh mm ss"), Hour, 3);
    heading(w.dayLabel, Day);
    heading(QStringLiteral("NOTE dnf..."), Note);
    auto* points = new QLabel(QStringLiteral("P U N T I"), races);
    points->setAlignment(Qt::AlignCenter);
    grid->addWidget(points, 0, General, 1, 2);
    heading(QStringLiteral("CLASS. IN GENERALE"), General);
    heading(w.groupPointsLabel, Group);
    if (percentage_) heading(QStringLiteral("PEN   %"), Percent);
    for (int r = 1; r <= MaxRaces; ++r) {
        // Grid rows 0 and 1 hold the headings, so race 1 stands in row 2 and race 12 in row 13,
        // with the totals in row 14.
        const int line = r + 1;
        grid->addWidget(new QLabel(QString::number(r), races), line, Race, Qt::AlignRight | Qt::AlignVCenter);
        TEXT7H[r] = ui::lineEdit(races, ui::elementName("TEXT7H", r), 2);
        TEXT7M[r] = ui::lineEdit(races, ui::elementName("TEXT7M", r), 2);
        TEXT7S[r] = ui::lineEdit(races, ui::elementName("TEXT7S", r), 2);
        Text8[r] = ui::lineEdit(races, ui::elementName("Text8", r), 1);
        Text9[r] = ui::lineEdit(races, ui::elementName("Text9", r), 3);
        Text11[r] = ui::lineEdit(races, ui::elementName("Text11", r), 6);
        Text12[r] = ui::lineEdit(races, ui::elementName("Text12", r), 6);
        QLineEdit* cells[] = {TEXT7H[r], TEXT7M[r], TEXT7S[r], Text8[r], Text9[r], Text11[r], Text12[r]};
        // Runs parallel to cells: the box at one index goes into the column at the same index, so
        // both lists must change together.
        const Column columns[] = {Hour, Minute, Second, Day, Note, General, Group};
        for (int c = 0; c < 7; ++c) grid->addWidget(cells[c], line, columns[c]);
        if (percentage_) {
            Text10[r] = ui::lineEdit(races, ui::elementName("Text10", r), 2);
            grid->addWidget(Text10[r], line, Percent);
        }
        ui::controllaVirgola(Text11[r], app.platform(), w.generalComma);
        ui::controllaVirgola(Text12[r], app.platform(), w.groupComma);
    }
    const int totals = MaxRaces + 2;
    grid->addWidget(new QLabel(QStringLiteral(" TOTALI"), races), totals, Note, Qt::AlignRight | Qt::AlignVCenter);
    TXTTOTG = ui::lineEdit(races, QStringLiteral("TXTTOTG"), 7);
    TXTTOTC = ui::lineEdit(races, QStringLiteral("TXTTOTC"), 7);
    grid->addWidget(TXTTOTG, totals, General);
    grid->addWidget(TXTTOTC, totals, Group);
    // The empty column after the last one takes the spare width, so the race boxes stay together
    // at the left.
    grid->setColumnStretch(Percent + 1, 1);
    ui::controllaVirgola(Text5, app.platform(), w.ratingComma);
    // This has to come after all the boxes are created, since findChildren returns only those that
    // exist by now. They share one flag in the state.
    for (QLineEdit* box : findChildren<QLineEdit*>()) ui::svuotaAlPrimoTasto(box, firstKey);

    setWindowTitle(app.archiveCaption(t.captionAtLoad));
    resetBoxes();
}

const BoatViewWindowTexts& Form5::texts() const { return app().profile().boatView.window(percentage_); }

// The load runs at the first showing only. Later showings keep the boxes and the found boat and
// just set the focus.
void Form5::onShown() {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    TEXT1->setFocus();
}

void Form5::Form_Load() {
    setWindowTitle(app().archiveCaption(app().profile().boatView.captionAtLoad));
    // Arms the flag shared by the boxes, which svuotaAlPrimoTasto was given in the constructor.
    app().state().FirstKey.arm();
    found_.clear();
}

// The boxes keep their texts, but OK then answers that no boat was found until CERCA has read one
// from the new archive.
void Form5::archiveChanged() {
    // The found boat belongs to the archive it was read from.
    found_.clear();
    // An empty caption means that the window keeps the title it has.
    if (!texts().captionOnChange.isEmpty()) setWindowTitle(app().archiveCaption(texts().captionOnChange));
}

void Form5::refuse(const QString& message, QLineEdit* focus) {
    app().platform().inform(message);
    if (focus) focus->setFocus();
}

// Lists the boxes that hold whole numbers. The rating, the points and the totals are left out:
// rewriting a points box could make an untouched text differ from the one kept by showBoat, and
// savedRecord would take it for an edit.
std::vector<QLineEdit*> Form5::numberBoxes() const {
    std::vector<QLineEdit*> out{Text6};
    for (int r = 1; r <= MaxRaces; ++r) {
        for (QLineEdit* box : {TEXT7H[r], TEXT7M[r], TEXT7S[r], Text8[r]}) out.push_back(box);
        if (percentage_) out.push_back(Text10[r]);
    }
    return out;
}

// Number boxes go to 0 and text boxes to blank, apart from the nation. The group and the rating
// are blank too. found_ is not touched here.
void Form5::resetBoxes() {
    showText(Text7, "ITA");
    for (QLineEdit* box : {TEXT1, TEXT2, TXTIPO, TEXT3, Text4, Text5, Text6}) box->clear();
    for (int r = 1; r <= MaxRaces; ++r) {
        for (QLineEdit* box : {TEXT7H[r], TEXT7M[r], TEXT7S[r], Text8[r], Text11[r], Text12[r]}) showText(box, "0");
        if (percentage_) showText(Text10[r], "0");
        Text9[r]->clear();
    }
    showText(TXTTOTG, "0");
    showText(TXTTOTC, "0");
}

// Fills everything except nation and sail number, which already hold what the user searched for.
void Form5::showBoat(const BoatRec& b) {
    showText(TEXT2, b.yachtName);
    showText(TXTIPO, b.boatType);
    showText(TEXT3, b.skipperName);
    showText(Text4, b.club);
    showText(Text5, b.rating);
    showText(Text6, digits(b.group));
    for (int r = 1; r <= MaxRaces; ++r) {
        showText(TEXT7H[r], digits(b.finishHour[r]));
        showText(TEXT7M[r], digits(b.finishMinute[r]));
        showText(TEXT7S[r], digits(b.finishSecond[r]));
        showText(Text8[r], digits(b.finishDay[r]));
        showText(Text9[r], b.raceNote[r]);
        showText(Text11[r], formatNumber(b.generalPoints[r]));
        showText(Text12[r], formatNumber(b.groupPoints[r]));
        if (percentage_) showText(Text10[r], digits(b.penaltyPercent[r]));
        // The text is read back from the box instead of being taken from formatNumber, so the
        // later comparison sees exactly what the box gives when nobody has edited it.
        shownGeneral_[r] = text(Text11[r]);
        shownGroup_[r] = text(Text12[r]);
    }
    showText(TXTTOTG, formatNumber(b.generalTotal));
    showText(TXTTOTC, formatNumber(b.groupTotal));
    shownTotalGeneral_ = text(TXTTOTG);
    shownTotalGroup_ = text(TXTTOTC);
}

void Form5::OK51_Click() {
    HandicapState& s = app().state();
    s.RecPos = 2;
    // Cleared before any check, so after a failed search OK cannot save the new texts over the
    // boat found earlier.
    found_.clear();
    if (ui::boxBlank(TEXT1) || ui::boxBlank(Text7)) {
        refuse(kNoKey, TEXT1);
        return;
    }
    const ui::BoatViewMessages m{kNotFound, texts().noBoatFound, kDuplicate, app().profile().boatEntry.markerSail};
    // On failure the boxes still show the earlier texts, but no record stands behind them.
    if (!ui::cercaBarca(app(), kind_, makeBoatKey(text(Text7), text(TEXT1)), found_, m, TEXT1)) return;
    showBoat(BoatRec::decode(found_.raw, app().profile().cut));
}

// Each box is read as a number and written back in standard form, so the user sees the value that
// will be used if a later check stops the save.
void Form5::tidyNumbers() {
    for (QLineEdit* box : numberBoxes()) showText(box, formatNumber(readNumber(text(box))));
}

BoatRec Form5::savedRecord() const {
    const BoatCut cut = app().profile().cut;
    const BoatRec stored = BoatRec::decode(found_.raw, cut);
    // Starting from the stored record keeps the fields that have no box here. Without the
    // percentage column, for instance, penaltyPercent goes back as it was read.
    BoatRec b = stored;
    b.sailNumber = upperText(text(TEXT1));
    b.nation = upperText(text(Text7));
    b.yachtName = text(TEXT2);
    b.boatType = text(TXTIPO);
    b.skipperName = text(TEXT3);
    b.club = text(Text4);
    b.rating = text(Text5);
    // Whole numbers are rounded into the 16 bit fields of the record, here and for the race times,
    // days and penalties below.
    b.group = roundToInt16(readNumber(text(Text6)));
    for (int r = 1; r <= MaxRaces; ++r) {
        b.finishHour[r] = roundToInt16(readNumber(text(TEXT7H[r])));
        b.finishMinute[r] = roundToInt16(readNumber(text(TEXT7M[r])));
        b.finishSecond[r] = roundToInt16(readNumber(text(TEXT7S[r])));
        b.finishDay[r] = roundToInt16(readNumber(text(Text8[r])));
        // Notes are stored in capitals and brought to the field's three characters.
        b.raceNote[r] = padText(upperText(text(Text9[r])), 3);
        // Compares the text shown by CERCA with the text now in the box: when they are equal the
        // stored number is kept, otherwise the new text counts.
        b.generalPoints[r] = valueUnlessEdited(shownGeneral_[r], stored.generalPoints[r], text(Text11[r]));
        b.groupPoints[r] = valueUnlessEdited(shownGroup_[r], stored.groupPoints[r], text(Text12[r]));
        if (percentage_) b.penaltyPercent[r] = roundToInt16(readNumber(text(Text10[r])));
    }
    b.generalTotal = valueUnlessEdited(shownTotalGeneral_, stored.generalTotal, text(TXTTOTG));
    b.groupTotal = valueUnlessEdited(shownTotalGroup_, stored.groupTotal, text(TXTTOTC));
    // Texts cut or padded to the fields of the cut.
    return BoatRec::decode(b.encode(cut), cut);
}

// The order matters: the checks come first and each one returns with the boxes as they are, so
// nothing reaches the archive until all have passed. BoatBuffer changes only after a successful
// save.
void Form5::OK52_Click() {
    HandicapState& s = app().state();
    const BoatViewTexts& t = app().profile().boatView;
    const BoatViewWindowTexts& w = texts();
    if (found_.empty()) {
        app().platform().inform(w.noBoatFound);
        return;
    }
    tidyNumbers();
    // Built from the boxes as they stand now, to be compared with the key the record was found
    // under.
    const std::string newKey = makeBoatKey(text(Text7), text(TEXT1));
    const bool keyChanged = newKey != found_.key;
    // Only a clear Yes goes on. No is the preset answer, so a key altered by accident does not
    // rename the boat.
    if (keyChanged && app().platform().ask(w.keyQuestion, platform::Buttons::YesNo, platform::Icon::Warning,
                                           platform::Answer::No) != platform::Answer::Yes)
        return;
    if (w.ratingCommaFix) {
        QString rating = Text5->text();
        // Only a comma in the fourth place is repaired: 100,5 becomes 100.5, while 1,05 is left as
        // typed. This must precede the reading of the rating below.
        if (rating.size() >= 4 && rating.at(3) == QLatin1Char(',')) {
            rating[3] = QLatin1Char('.');
            showText(Text5, toCp1252(rating));
        }
    }
    if (ui::boxBlank(TEXT1) || ui::boxBlank(Text7)) return refuse(kMissingKey, TEXT1);
    if (ui::boxBlank(TEXT2)) return refuse(kMissingYacht, TEXT2);
    const double rating = readNumber(text(Text5));
    const BoatEntryTexts& entry = app().profile().boatEntry;
    // Both limits are themselves allowed.
    if (rating < entry.ratingMin || rating > entry.ratingMax) return refuse(t.ratingError, Text5);
    const double group = readNumber(text(Text6));
    // A group is 0 or a value from 1 to 9. A negative number is caught by the test for less than
    // 1, which spares only 0.
    if (group > 9 || (group != 0 && group < 1)) return refuse(kBadGroup, Text6);
    // A boat that keeps its key skips this test, as its sail number is not being set anew.
    if (keyChanged && kind_.reservedSail(text(TEXT1))) return refuse(app().profile().boatEntry.markerSail, TEXT1);

    const ui::BoatViewMessages m{kNotFound, w.noBoatFound, kDuplicate, app().profile().boatEntry.markerSail};
    if (!ui::guardSave(app(), kind_, found_, keyChanged, newKey, text(TEXT1), m, TEXT1)) return;
    // The record must be built before the save, because the callback passed to saveFound resets
    // the boxes it is read from.
    const BoatRec rec = savedRecord();
    if (ui::saveFound(app(), found_, rec.encode(app().profile().cut), [this] { resetBoxes(); }, TEXT1))
        s.BoatBuffer = rec;
}

void Form5::OK53_Click() {
    app().state().RecPos = 2;
    close();
}

void Form5::aiut5_Click() { app().mostraGuida(app().profile().boatView.helpFile); }

}  // namespace ondara::handicap
