/*
 * Shows the stored event header for editing and writes it back. Each showing reads the record from
 * disk into the boxes and into the shared HeaderBuffer. OK checks the boxes, reads the record
 * again, lays the edited fields over it, writes it and renews HeaderBuffer. A successful OK closes
 * this window and the archive menu behind it, while ESCI closes this window without writing.
 */
#include "realtime/form19.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "realtime/form18.h"
#include "ui_common/first_key.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

namespace {
// Races run: digits only, 0 to 16.
bool racesRunValid(const std::string& text, int& value) {
    // The length and digit tests come before the conversion, so std::stoi gets one or two digits
    // and can neither throw nor overflow. An empty text, "-1" and "100" are all refused before it.
    const std::string t = trim(text);
    if (t.empty() || t.size() > 2) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    value = std::stoi(t);
    // Two digits can still exceed the limit: "07" gives 7 and passes, "17" fails here. The caller
    // must use value only when the result is true.
    return value <= MaxRealRaces;
}
}  // namespace

// Gives each box of an array its own object name: "DATAM" and race 3 make "DATAM(3)".
QString Form19::elementName(const char* array, int race) {
    return QString::fromLatin1(array) + QLatin1Char('(') + QString::number(race) + QLatin1Char(')');
}

Form19::Form19(RealApp& app) : RealWindow(app, QStringLiteral("Form19")) {
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form19::aiuto_Click));
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* fields = new QFormLayout;
    top->addLayout(fields);
    TXTMANIFES = ui::lineEdit(this, QStringLiteral("TXTMANIFES"), 30);
    TXTCLASSE = ui::lineEdit(this, QStringLiteral("TXTCLASSE"), 10);
    TXTCIRCOLO = ui::lineEdit(this, QStringLiteral("TXTCIRCOLO"), 25);
    TXTMANCHE = ui::lineEdit(this, QStringLiteral("TXTMANCHE"), 1);
    TXTNREGAT = ui::lineEdit(this, QStringLiteral("TXTNREGAT"), 2);
    fields->addRow(QStringLiteral("MANIFESTAZIONE"), TXTMANIFES);
    fields->addRow(QStringLiteral("CLASSE"), TXTCLASSE);
    fields->addRow(QStringLiteral("CIRCOLO  ORG."), TXTCIRCOLO);
    fields->addRow(QStringLiteral("MANCHE (1/2)"), TXTMANCHE);
    fields->addRow(QStringLiteral("N. REGATE CORSE"), TXTNREGAT);

    auto* scoring = new QGroupBox(QStringLiteral("PUNTEGGIO"), this);
    CHKOLI = ui::option(scoring, QStringLiteral("CHKOLI"), QStringLiteral("  OLIMPICO"));
    CHKMIN = ui::option(scoring, QStringLiteral("CHKMIN"), QStringLiteral("  MINIMO"));
    CHKMAX = ui::option(scoring, QStringLiteral("CHKMAX"), QStringLiteral("  MASSIMO"));
    CHKOLI->setChecked(true);
    top->addWidget(scoring, 0, Qt::AlignTop);

    auto* dates = new QGroupBox(QStringLiteral(" DATE REGATE"), this);
    outer->addWidget(dates);
    auto* grid = new QGridLayout(dates);
    // Two columns of eight races.
    for (int r = 1; r <= MaxRealRaces; ++r) {
        // Each race takes two grid columns, one for the label and one for the box. Race 1 gets row
        // 0, column 0; race 8 row 7, column 0; race 9 row 0, column 2; race 16 row 7, column 2.
        const int row = (r - 1) % 8, col = (r - 1) / 8 * 2;
        grid->addWidget(new QLabel(QString::number(r), dates), row, col, Qt::AlignRight | Qt::AlignVCenter);
        // Every date box takes the 8 characters the field holds.
        DATAM[r] = ui::lineEdit(dates, elementName("DATAM", r), 8);
        grid->addWidget(DATAM[r], row, col + 1);
    }
    // Column 4 lies past the four in use and takes the spare width, which keeps the dates together
    // on the left.
    grid->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK191"), QStringLiteral("OK"), this, &Form19::OK191_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK192"), QStringLiteral("ESCI"), this, &Form19::OK192_Click));

    // Must come after all boxes are made. The search goes down through child widgets, so it also
    // finds the date boxes, whose parent is the group box.
    for (QLineEdit* box : findChildren<QLineEdit*>()) ui::svuotaAlPrimoTasto(box, app.state().FirstKey);
}

void Form19::onShown() {
    RealState& s = app().state();
    // All the boxes were given this one FirstKey in the constructor, so arming it here covers them
    // together, at each showing.
    s.FirstKey.arm();
    setWindowTitle(QStringLiteral("VISIONE E MODIFICA DATI MANIFESTAZIONE  ") + s.ArchiveName);
    RealEventHeader h;
    if (!app().readHeader(h)) {
        // The close is queued so that it runs from the event loop, after the showing now in
        // progress has returned, not in the middle of it.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    s.HeaderBuffer = h;
    // The header's texts are Windows-1252 bytes, so they are converted for display; read as UTF-8,
    // accented letters would be spoilt.
    auto show = [](QLineEdit* box, const std::string& bytes) { box->setText(fromCp1252(bytes)); };
    show(TXTMANIFES, h.eventName);
    show(TXTCLASSE, h.className);
    show(TXTCIRCOLO, h.organizingClub);
    TXTMANCHE->setText(QString::number(h.heatNumber));
    TXTNREGAT->setText(QString::number(h.racesRun));
    // Races count from 1 in both arrays, so slot 0 is not used here.
    for (int r = 1; r <= MaxRealRaces; ++r) show(DATAM[r], h.raceDate[r]);
    // With a stored 0 the option already checked stays, OLIMPICO on a new window, and a later OK
    // writes that choice in place of the 0.
    switch (h.scoringSystem) {
        case 1: CHKOLI->setChecked(true); break;
        case 2: CHKMIN->setChecked(true); break;
        case 3: CHKMAX->setChecked(true); break;
        default: break;  // 0 after the reset: the options stay as they are
    }
}

void Form19::archiveChanged() { close(); }

void Form19::OK191_Click() {
    platform::Platform& ui = app().platform();
    // Gives the message and puts the cursor in the box to correct. It returns nothing, so a check
    // can refuse and leave the handler in one statement.
    auto refuse = [&](const QString& message, QLineEdit* box) {
        ui.inform(message);
        box->setFocus();
    };
    if (ui::boxBlank(TXTMANIFES)) return refuse(QStringLiteral("MANCA IL NOME MANIFESTAZIONE"), TXTMANIFES);
    if (ui::boxBlank(TXTCLASSE)) return refuse(QStringLiteral("MANCA LA CLASSE"), TXTCLASSE);
    int races = 0;
    if (!racesRunValid(ui::boxText(TXTNREGAT), races)) return refuse(QStringLiteral("ERRORE N. REGATE"), TXTNREGAT);
    const int scoring = chosenScoring(CHKOLI, CHKMIN, CHKMAX);
    if (scoring == 0) {
        ui.inform(QStringLiteral("IMMETTERE IL TIPO PUNTEGGIO"));
        return;
    }
    // The stored record as it is now: the bytes behind its fields stay.
    RealState& s = app().state();
    RealEventHeader h = s.HeaderBuffer;
    app().readHeader(h);
    h.eventName = ui::boxText(TXTMANIFES);
    h.className = ui::boxText(TXTCLASSE);
    h.organizingClub = ui::boxText(TXTCIRCOLO);
    h.heatNumber = roundToInt16(readNumber(ui::boxText(TXTMANCHE)));
    // The check above has limited races to 0 to 16, so the narrowing loses nothing.
    h.racesRun = static_cast<std::int16_t>(races);
    // A date shorter than the field, six characters for instance, is padded to the full 8.
    for (int r = 1; r <= MaxRealRaces; ++r) h.raceDate[r] = padText(ui::boxText(DATAM[r]), 8);
    h.scoringSystem = static_cast<std::int16_t>(scoring);
    // On failure the window stays open with the edits in its boxes, and HeaderBuffer keeps its
    // earlier contents.
    if (!app().writeHeader(h)) return;
    s.HeaderBuffer = RealEventHeader::decode(h.encode());
    close();
    // The menu may not be open, so the lookup is tested for null before the close.
    if (QWidget* menu = app().windows().find(QStringLiteral("Form2"))) menu->close();
}

void Form19::OK192_Click() { close(); }

void Form19::aiuto_Click() { app().mostraGuida("GUIDE19.TXT"); }

}  // namespace ondara::realtime
