/*
 * Enters boats one after another into the open archive. The window checks the boxes and gives the
 * messages, while appender_ does the record work: duplicate keys, free space and the end marker.
 * BoatEntryWindow calls the overrides here to begin create or add mode, to switch the buttons and
 * to leave. Both OK buttons lead to storeBoat, which can be repeated for any number of boats; FINE
 * then has the appender finish the archive before the window closes.
 */
#include "realtime/form3.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "ui_common/archive_menu.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

// These two words have a meaning of their own in the archive, so a boat cannot use them as its
// sail number.
QString markerSailMessage() {
    return QStringLiteral("NUMERO VELICO NON VALIDO: FINE e CANC sono riservati all' archivio.");
}

// Form4 uses this text too, placed after a line of its own.
QString noEndMarkerMessage() {
    return damagedArchive() +
           QStringLiteral(": manca il record di fine archivio (FINE) entro il record 200. Nessun dato e' stato "
                          "scritto.");
}

// The appender is handed the application's archive, keys, count and record position, so it works
// with the same data as the other windows.
Form3::Form3(RealApp& app)
    : BoatEntryWindow(app, QStringLiteral("Form3")),
      appender_(app.state().archive, ArchiveKind::realTime(), app.state().SailKeys, app.state().KeyCount,
                app.state().RecPos) {
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut3"), &Form3::aiut3_Click));
    auto* fields = new QFormLayout;
    outer->addLayout(fields);
    TXTNAZ = ui::lineEdit(this, QStringLiteral("TXTNAZ"), 3);
    TXTNVELICO = ui::lineEdit(this, QStringLiteral("TXTNVELICO"), 6);
    TXTYACHT = ui::lineEdit(this, QStringLiteral("TXTYACHT"), 18);
    TXTSKIPPER = ui::lineEdit(this, QStringLiteral("TXTSKIPPER"), 20);
    TXTCIRCOLO = ui::lineEdit(this, QStringLiteral("TXTCIRCOLO"), 5);
    fields->addRow(QStringLiteral("NAZIONALITA'"), TXTNAZ);
    fields->addRow(QStringLiteral("NUMERO VELICO"), TXTNVELICO);
    fields->addRow(QStringLiteral("NOME  SCAFO"), TXTYACHT);
    fields->addRow(QStringLiteral("NOME SKIPPER"), TXTSKIPPER);
    fields->addRow(QStringLiteral("CIRCOLO"), TXTCIRCOLO);

    OK31 = ui::button(this, QStringLiteral("OK31"), QStringLiteral("OK"), this, &Form3::OK31_Click);
    OK33 = ui::button(this, QStringLiteral("OK33"), QStringLiteral("OK"), this, &Form3::OK33_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OK31);
    buttons->addWidget(OK33);
    buttons->addWidget(
        ui::button(this, QStringLiteral("SSCommand3"), QStringLiteral("FINE"), this, &Form3::SSCommand3_Click));
    buttons->addWidget(
        ui::button(this, QStringLiteral("SSCommand1"), QStringLiteral("ESCI"), this, &Form3::SSCommand1_Click));
    outer->addLayout(buttons);
    // The two OK buttons do the same work and only one is meant to show. This is the create mode
    // arrangement, until showMode chooses.
    OK33->setVisible(false);
    resetBoxes();
}

bool Form3::beginAdd() {
    // refuse says nothing for Ok, so the result can be passed to it without a test.
    const AppendResult r = appender_.beginAdd();
    // Said at once, before anything is typed.
    refuse(r);
    return r == AppendResult::Ok;
}

bool Form3::leaveEntry() {
    const bool ok = appender_.leave();
    // Read after leave() has run. When the appender has written nothing the bytes are empty, and
    // BoatBuffer keeps its earlier boat instead of decoding an empty string.
    if (!appender_.lastWritten().empty()) app().state().BoatBuffer = RealBoatRec::decode(appender_.lastWritten());
    return ok;
}

void Form3::showMode(bool add) {
    OK31->setVisible(!add);
    OK33->setVisible(add);
    setWindowTitle(add ? QStringLiteral("AGGIUNGI BARCA")
                       : QStringLiteral("CARICAMENTO  ARCHIVIO          ") + app().state().ArchiveName);
    // Comes after the title is set, since the two titles differ in length.
    ui::fitCaption(this);
}

// Another archive: its keys and marker are found before the next store.
void Form3::archiveChanged() {
    appender_.archiveReplaced();
    setWindowTitle(QStringLiteral("CARICAMENTO ARCHIVIO       ") + app().state().ArchiveName);
    ui::fitCaption(this);
}

// Runs after each stored boat as well, so a nation typed for one boat goes back to ITA for the
// next.
void Form3::resetBoxes() {
    TXTNAZ->setText(QStringLiteral("ITA"));
    for (QLineEdit* e : {TXTNVELICO, TXTYACHT, TXTSKIPPER, TXTCIRCOLO}) e->clear();
}

void Form3::refuse(const QString& message, QLineEdit* focus) {
    app().platform().inform(message);
    if (focus) focus->setFocus();
}

// The one place where results of the appender become messages. A duplicate clears only the sail
// number, so the rest need not be typed again. A full archive or a lost end marker cannot be cured
// in a box, so the focus is not moved. Failures of the file itself go to the application's own
// error report.
void Form3::refuse(AppendResult r) {
    switch (r) {
        case AppendResult::Ok: break;
        case AppendResult::DuplicateKey:
            TXTNVELICO->clear();
            refuse(QStringLiteral("NUMERO VELICO GIA' PRESENTE"), TXTNVELICO);
            break;
        case AppendResult::ArchiveFull: refuse(ui::archiveFullMessage(), nullptr); break;
        case AppendResult::NoEndMarker: refuse(noEndMarkerMessage(), nullptr); break;
        case AppendResult::ReadFailed:
        case AppendResult::WriteFailed: app().archiveError(); break;
    }
}

void Form3::OK31_Click() { storeBoat(); }
void Form3::OK33_Click() { storeBoat(); }

void Form3::storeBoat() {
    if (!ready()) return;
    RealBoatInput in{ui::boxText(TXTNAZ), ui::boxText(TXTNVELICO), ui::boxText(TXTYACHT), ui::boxText(TXTSKIPPER),
                     ui::boxText(TXTCIRCOLO)};
    // The boat is checked before a record is built, and each refusal leads to the box at fault. A
    // reserved word is also cleared, while a missing entry has nothing to clear.
    switch (checkRealBoat(in)) {
        case RealBoatCheck::Ok: break;
        case RealBoatCheck::MissingSail: return refuse(QStringLiteral("MANCA N. VELICO"), TXTNVELICO);
        case RealBoatCheck::MissingHull: return refuse(QStringLiteral("MANCA NOME SCAFO"), TXTYACHT);
        case RealBoatCheck::MarkerSail:
            TXTNVELICO->clear();
            return refuse(markerSailMessage(), TXTNVELICO);
    }
    const RealBoatRec rec = buildRealBoat(in);
    // The key is made from nation and sail number together. On any result but Ok the function
    // leaves here with BoatBuffer unchanged, and the boxes are not reset, so the entry can be
    // corrected.
    if (const AppendResult r = appender_.store(makeBoatKey(in.nation, in.sailNumber), rec.encode());
        r != AppendResult::Ok)
        return refuse(r);
    app().state().BoatBuffer = rec;
    resetBoxes();
    TXTNVELICO->setFocus();
}

void Form3::SSCommand3_Click() {
    if (!ready()) return;
    // A sail number still in its box means a boat typed but not stored, since a successful store
    // empties it. FINE stops here so that the boat is not lost unnoticed.
    if (!ui::boxBlank(TXTNVELICO)) {
        app().platform().inform(QStringLiteral("Ultimo record non memorizzato"));
        return;
    }
    // A missing end marker is reported but the window still closes, as trying again would not
    // bring the marker back; a failed write may succeed at the next try.
    switch (appender_.finish()) {
        case AppendResult::WriteFailed:
            // The marker is not on disk yet: stay, so that FINE can be tried again.
            app().archiveError();
            return;
        case AppendResult::NoEndMarker: app().platform().inform(noEndMarkerMessage()); break;
        default: break;
    }
    closeFinished();
}

void Form3::SSCommand1_Click() { leaveAndClose(); }

void Form3::aiut3_Click() { app().mostraGuida("GUIDE3.TXT"); }

}  // namespace ondara::realtime
