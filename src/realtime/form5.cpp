/*
 * Finds one boat by nation and sail number, shows its fields in text boxes and writes the
 * corrected record back. CERCA fills found_ with the record's key and raw bytes, and showBoat
 * decodes them into the boxes and notes the number texts as shown. OK compares the key now typed
 * with found_.key, passes the shared guard, builds the record with savedRecord and saves it. OK
 * therefore needs a successful CERCA before it: while found_ is empty it only gives a message.
 */
#include "realtime/form5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "realtime/form19.h"
#include "realtime/form3.h"
#include "ui_common/boat_view.h"
#include "ui_common/comma_guard.h"
#include "ui_common/first_key.h"
#include "ui_common/typed_width.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

namespace {
const QString kNoBoat = QStringLiteral("PRIMA CERCA UN NUMERO VELICO ESISTENTE");
const QString kComma = QStringLiteral("Usa il punto non la virgola!");

std::string text(const QLineEdit* box) { return ui::boxText(box); }

// A loaded value is shown, not typed: no first-key or comma check runs.
void showText(QLineEdit* box, const std::string& bytes) {
    const QSignalBlocker block(box);
    ui::showStored(box, fromCp1252(bytes));
}
}  // namespace

Form5::Form5(RealApp& app) : RealWindow(app, QStringLiteral("Form5")), kind_(recordKindOf(ArchiveKind::realTime())) {
    ui::FirstKeyFlag& firstKey = app.state().FirstKey;
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut5"), &Form5::aiut5_Click));

    auto* fields = new QGridLayout;
    outer->addLayout(fields);
    TXT0 = ui::lineEdit(this, QStringLiteral("TXT0"), 3);
    TEXT1 = ui::lineEdit(this, QStringLiteral("TEXT1"), 6);
    TEXT2 = ui::lineEdit(this, QStringLiteral("TEXT2"), 18);
    TEXT3 = ui::lineEdit(this, QStringLiteral("TEXT3"), 20);
    Text4 = ui::lineEdit(this, QStringLiteral("Text4"), 5);
    auto* key = new QHBoxLayout;
    key->addWidget(TXT0);
    key->addWidget(TEXT1);
    key->addStretch();
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("N.  VELICO"), this), row, 0);
    fields->addLayout(key, row++, 1);
    for (auto [caption, box] : {std::pair{"NOME  SCAFO", TEXT2}, {"SKIPPER", TEXT3}, {"CIRCOLO", Text4}}) {
        fields->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        fields->addWidget(box, row++, 1, Qt::AlignLeft);
    }

    auto* races = new QGroupBox(QStringLiteral("  REGATE"), this);
    outer->addWidget(races);
    auto* grid = new QGridLayout(races);
    // Two blocks of eight races side by side, each with its headings.
    for (int block = 0; block < 2; ++block) {
        // Each block takes five grid columns from c: race number, points, order of arrival,
        // penalty flag, and a fifth that holds no box. The blocks start at columns 0 and 5.
        const int c = block * 5;
        grid->addWidget(new QLabel(QStringLiteral(" Punti"), races), 0, c + 1);
        auto* order = new QLabel(QStringLiteral("Ordine di     arrivo"), races);
        order->setWordWrap(true);
        // Two lines, as the heading stands over a narrow column.
        order->setMinimumHeight(2 * order->fontMetrics().lineSpacing() + 2);
        order->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(order, 0, c + 2);
        grid->addWidget(new QLabel(QStringLiteral("Penal."), races), 0, c + 3);
    }
    for (int r = 1; r <= MaxRealRaces; ++r) {
        // Races run down a block and then into the next one. Race 8 gives row 7 % 8 + 1 = 8 and
        // column 0; race 9 gives row 8 % 8 + 1 = 1 and column 8 / 8 * 5 = 5. Row 0 is left to the
        // headings.
        const int gridRow = (r - 1) % 8 + 1, c = (r - 1) / 8 * 5;
        grid->addWidget(new QLabel(QString::number(r), races), gridRow, c, Qt::AlignRight | Qt::AlignVCenter);
        Text11[r] = ui::lineEdit(races, Form19::elementName("Text11", r), 6);
        Text5[r] = ui::lineEdit(races, Form19::elementName("Text5", r), 5);
        Text6[r] = ui::lineEdit(races, Form19::elementName("Text6", r), 1);
        grid->addWidget(Text11[r], gridRow, c + 1);
        grid->addWidget(Text5[r], gridRow, c + 2);
        grid->addWidget(Text6[r], gridRow, c + 3);
    }
    // Column 4 is the gap between the two blocks, and column 9, after the last box, takes up the
    // spare width so that the boxes stay together on the left.
    grid->setColumnMinimumWidth(4, 24);
    grid->setColumnStretch(9, 1);
    TXTTOTG = ui::lineEdit(this, QStringLiteral("TXTTOTG"), 7);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral(" TOTALE"), this));
    total->addWidget(TXTTOTG);
    total->addStretch();
    outer->addLayout(total);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK51"), QStringLiteral("CERCA"), this, &Form5::OK51_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK52"), QStringLiteral("OK"), this, &Form5::OK52_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK53"), QStringLiteral("ESCI"), this, &Form5::OK53_Click));

    // This must run after all the boxes are made, as findChildren sees just those that exist now.
    // It searches nested children too, so the race boxes inside the group are included. The order
    // of arrival boxes get the variant that asks first, the others the plain one; all share one
    // firstKey flag.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const bool order = std::find(Text5.begin(), Text5.end(), box) != Text5.end();
        if (order)
            ui::chiediAlPrimoTasto(box, firstKey, [this] { return askBeforeOrder(); });
        else
            ui::svuotaAlPrimoTasto(box, firstKey);
    }
    // The comma check goes on the boxes whose text is read as a number: the points and the total.
    for (int r = 1; r <= MaxRealRaces; ++r) ui::controllaVirgola(Text11[r], app.platform(), kComma);
    ui::controllaVirgola(TXTTOTG, app.platform(), kComma);
    resetBoxes();
}

const ui::BoatViewMessages& Form5::messages() {
    static const ui::BoatViewMessages m{QStringLiteral(" ERRORE NUMERO VELA"), kNoBoat,
                                        QStringLiteral("NUMERO VELICO GIA' PRESENTE"), markerSailMessage()};
    return m;
}

// True on a Yes answer alone; anything else counts as a refusal to change the order of arrival.
bool Form5::askBeforeOrder() {
    return app().platform().ask(
               QStringLiteral("Prima di modificare questo campo se non sei sicuro vedi l' Aiuto. Vuoi modificare ?"),
               platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::Yes) == platform::Answer::Yes;
}

// The title, the first-key flag and found_ are set on the first showing alone. A later showing
// keeps the boat already found and just moves the focus to the sail number.
void Form5::onShown() {
    if (!loaded_) {
        loaded_ = true;
        setWindowTitle(QStringLiteral("VISIONE E MODIFICA DATI BARCHE       ") + app().state().ArchiveName);
        app().state().FirstKey.arm();
        found_.clear();
    }
    TEXT1->setFocus();
}

// The boxes keep their texts here, but with found_ empty OK stops until CERCA has found a boat in
// the new archive.
void Form5::archiveChanged() {
    // The found boat belongs to the archive it was read from.
    found_.clear();
    setWindowTitle(QStringLiteral("VISIONE E MODIFICA DATI SCAFI       ") + app().state().ArchiveName);
}

// Returns nothing, so that a handler can report and leave in one statement: return refuse(...). A
// null focus leaves the focus where it is.
void Form5::refuse(const QString& message, QLineEdit* focus) {
    app().platform().inform(message);
    if (focus) focus->setFocus();
}

void Form5::resetBoxes() {
    showText(TXT0, "ITA");
    for (QLineEdit* box : {TEXT1, TEXT2, TEXT3, Text4}) box->clear();
    for (int r = 1; r <= MaxRealRaces; ++r) {
        showText(Text11[r], "0");
        Text5[r]->clear();
        Text6[r]->clear();
    }
    showText(TXTTOTG, "0");
}

void Form5::showBoat(const RealBoatRec& b) {
    showText(TEXT2, b.hullName);
    showText(TEXT3, b.skipperName);
    showText(Text4, b.club);
    for (int r = 1; r <= MaxRealRaces; ++r) {
        // The text is read back from the box rather than kept from formatNumber, so that
        // savedRecord later compares two texts obtained in the same way.
        showText(Text11[r], formatNumber(b.points[r]));
        showText(Text5[r], b.arrivalOrder[r]);
        showText(Text6[r], b.penaltyFlag[r]);
        shownPoints_[r] = text(Text11[r]);
    }
    showText(TXTTOTG, formatNumber(b.totalPoints));
    shownTotal_ = text(TXTTOTG);
}

void Form5::OK51_Click() {
    RealState& s = app().state();
    s.RecPos = 2;
    // Emptied before the checks, so that a blank number or a failed search leaves no earlier boat
    // for OK to overwrite.
    found_.clear();
    if (ui::boxBlank(TEXT1)) return refuse(QStringLiteral("IMMETTI UN NUMERO VELICO"), TEXT1);
    if (!ui::cercaBarca(app(), kind_, makeBoatKey(text(TXT0), text(TEXT1)), found_, messages(), TEXT1)) return;
    showBoat(RealBoatRec::decode(found_.raw));
}

RealBoatRec Form5::savedRecord() const {
    const RealBoatRec stored = RealBoatRec::decode(found_.raw);
    // Starting from the stored record keeps whatever this window has no box for. Each field with a
    // box is then replaced from it.
    RealBoatRec b = stored;
    b.sailNumber = upperText(text(TEXT1));
    b.nation = upperText(text(TXT0));
    b.hullName = text(TEXT2);
    b.skipperName = text(TEXT3);
    b.club = text(Text4);
    for (int r = 1; r <= MaxRealRaces; ++r) {
        // Takes the text shown by CERCA, the stored value and the text now in the box. If 5.7 was
        // shown and the box still reads 5.7, the stored number goes back as it was, with no loss
        // from a trip through text; if 6 is typed, the new text counts.
        b.points[r] = valueUnlessEdited(shownPoints_[r], stored.points[r], text(Text11[r]));
        b.arrivalOrder[r] = upperText(text(Text5[r]));
        b.penaltyFlag[r] = text(Text6[r]);
    }
    b.totalPoints = valueUnlessEdited(shownTotal_, stored.totalPoints, text(TXTTOTG));
    // Texts cut or padded to their fields.
    return RealBoatRec::decode(b.encode());
}

void Form5::OK52_Click() {
    RealState& s = app().state();
    if (found_.empty()) {
        app().platform().inform(kNoBoat);
        return;
    }
    const std::string newKey = makeBoatKey(text(TXT0), text(TEXT1));
    // A changed nation counts as well as a changed sail number, since both go into the key. The
    // question comes before the blank checks, so emptying the sail box first asks about the change
    // and, after a Yes, reports the missing number.
    const bool keyChanged = newKey != found_.key;
    if (keyChanged && app().platform().ask(QStringLiteral("SEI SICURO DI VOLER CAMBIARE IL NUMERO VELICO?"),
                                           platform::Buttons::YesNo, platform::Icon::Warning,
                                           platform::Answer::No) != platform::Answer::Yes)
        return;
    if (ui::boxBlank(TEXT1)) return refuse(QStringLiteral("MANCA N. VELICO"), TEXT1);
    if (ui::boxBlank(TEXT2)) return refuse(QStringLiteral("MANCA NOME YACHT"), TEXT2);

    if (!ui::guardSave(app(), kind_, found_, keyChanged, newKey, text(TEXT1), messages(), TEXT1)) return;
    // Built before saveFound is called, because the callback given there empties the boxes that
    // savedRecord reads. BoatBuffer is replaced when the save has succeeded and not otherwise.
    const RealBoatRec rec = savedRecord();
    if (ui::saveFound(app(), found_, rec.encode(), [this] { resetBoxes(); }, TEXT1)) s.BoatBuffer = rec;
}

void Form5::OK53_Click() {
    app().state().RecPos = 2;
    close();
    // Form2 is closed along with this window if it is found; a null result is skipped.
    if (QWidget* menu = app().windows().find(QStringLiteral("Form2"))) menu->close();
}

void Form5::aiut5_Click() { app().mostraGuida("GUIDE5.TXT"); }

}  // namespace ondara::realtime
