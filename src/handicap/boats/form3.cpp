/*
 * Runs the window that types boats into the archive, in a create mode and an add mode that share
 * one set of boxes. The base window calls the hooks beginCreate, beginAdd, showMode and
 * leaveEntry, while entry_ holds the entry itself and decides whether a boat may be stored. Either
 * OK button sends the box texts through input() to entry_.store(), and the result picks the
 * message and the box to correct. FINE goes through entry_.finish() and ESCI through
 * leaveAndClose().
 */
#include "handicap/boats/form3.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui_common/comma_guard.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
const QString kCreateCaption = QStringLiteral("CARICAMENTO ARCHIVIO");
const QString kAddCaption = QStringLiteral("AGGIUNGI BARCA");
}  // namespace

// The rating limits and the record cut come from the profile and are handed to entry_ once, so the
// window itself never checks a rating.
Form3::Form3(HandicapApp& app)
    : BoatEntryWindow(app, QStringLiteral("Form3")),
      entry_(app.state(), app.profile().cut, app.profile().boatEntry.ratingMin, app.profile().boatEntry.ratingMax) {
    const BoatEntryTexts& t = app.profile().boatEntry;
    setWindowTitle(kCreateCaption);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut3"), &Form3::aiut3_Click));
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    auto box = [this](const char* name, int width) { return ui::lineEdit(this, QString::fromLatin1(name), width); };
    auto label = [this](const QString& text) { return new QLabel(text, this); };

    TXTNAZIONE = box("TXTNAZIONE", 3);
    TXTNVELICO = box("TXTNVELICO", 6);
    TXTYACHT = box("TXTYACHT", 17);
    TXTIPO = box("TXTIPO", 10);
    TXTSKIPPER = box("TXTSKIPPER", 17);
    TXTCF = box("TXTCF", t.ratingTypedWidth);
    TXTCIRCOLO = box("TXTCIRCOLO", 5);
    TXTGRUPPO = box("TXTGRUPPO", 1);

    auto* sail = new QHBoxLayout;
    sail->addWidget(TXTNAZIONE);
    sail->addWidget(TXTNVELICO);
    sail->addStretch();
    int row = 0;
    grid->addWidget(label(QStringLiteral("NUMERO VELICO")), row, 0);
    grid->addLayout(sail, row++, 1);
    const std::pair<QString, QLineEdit*> rows[] = {
        {QStringLiteral("NOME  YACHT"), TXTYACHT}, {QStringLiteral("TIPO"), TXTIPO},
        {QStringLiteral("NOME SKIPPER"), TXTSKIPPER}, {t.ratingLabel, TXTCF},
        {QStringLiteral("CIRCOLO"), TXTCIRCOLO}, {QStringLiteral("GRUPPO"), TXTGRUPPO}};
    // The row counter goes on from the sail number row, which holds two boxes and is therefore
    // laid out apart from this table.
    for (const auto& [text, edit] : rows) {
        grid->addWidget(label(text), row, 0);
        grid->addWidget(edit, row++, 1);
    }

    ui::controllaVirgola(TXTCF, app.platform(), t.commaMessage);

    OK31 = ui::button(this, QStringLiteral("OK31"), QStringLiteral("OK"), this, &Form3::OK31_Click);
    OK33 = ui::button(this, QStringLiteral("OK33"), QStringLiteral("OK"), this, &Form3::OK33_Click);
    OK32 = ui::button(this, QStringLiteral("OK32"), QStringLiteral("FINE"), this, &Form3::OK32_Click);
    OKESCI = ui::button(this, QStringLiteral("OKESCI"), QStringLiteral("ESCI"), this, &Form3::OKESCI_Click);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OK31, OK33, OK32, OKESCI}) buttons->addWidget(b);
    outer->addLayout(buttons);
    // OK31 and OK33 share one place and only one of them shows. The window starts in create mode,
    // and showMode swaps them.
    OK33->setVisible(false);

    // This must follow the creation of the boxes, because resetBoxes writes to all of them. A
    // virtual call made in a constructor runs this class's own version.
    resetBoxes();
}

QString Form3::emptyArchiveMessage() const { return kEmpty; }

// The return value tells the caller whether add mode has begun. On false the user has already been
// told why, so the caller needs no message of its own.
bool Form3::beginAdd() {
    switch (entry_.beginAdd()) {
        case EntryResult::Ok: return true;
        case EntryResult::ArchiveFull: app().platform().inform(app().profile().boatEntry.archiveFull); return false;
        // Whatever is neither Ok nor ArchiveFull is reported as a missing end marker, so a new
        // result of beginAdd would need its own case here.
        default: app().platform().inform(app().profile().boatEntry.noEndMarker); return false;
    }
}

void Form3::showMode(bool add) {
    OK31->setVisible(!add);
    OK33->setVisible(add);
    setWindowTitle(add ? kAddCaption : kCreateCaption);
    // The two captions differ in length, so the fit is repeated after each change of title.
    ui::fitCaption(this);
}

// The entry must hear of a replaced archive, since it works on the shared state. The texts in the
// boxes stay.
void Form3::archiveChanged() { entry_.archiveReplaced(); }

void Form3::resetBoxes() {
    TXTNAZIONE->setText(QStringLiteral("ITA"));
    for (QLineEdit* e : {TXTNVELICO, TXTYACHT, TXTIPO, TXTSKIPPER, TXTCF, TXTCIRCOLO, TXTGRUPPO}) e->clear();
}

// The texts go over as typed, the rating included. Reading and checking them is left to
// entry_.store().
BoatInput Form3::input() const {
    BoatInput in;
    in.nation = ui::boxText(TXTNAZIONE);
    in.sailNumber = ui::boxText(TXTNVELICO);
    in.yachtName = ui::boxText(TXTYACHT);
    in.boatType = ui::boxText(TXTIPO);
    in.skipperName = ui::boxText(TXTSKIPPER);
    in.rating = ui::boxText(TXTCF);
    in.club = ui::boxText(TXTCIRCOLO);
    in.group = ui::boxText(TXTGRUPPO);
    return in;
}

// A null focus leaves the focus where it is, for refusals that no box can cure, such as a full
// archive.
void Form3::refuse(const QString& message, QLineEdit* focus) {
    app().platform().inform(message);
    if (focus) focus->setFocus();
}

void Form3::OK31_Click() { storeBoat(); }
void Form3::OK33_Click() { storeBoat(); }

// Both OK buttons end here, because entry_ knows the mode from beginCreate or beginAdd. The boxes
// are emptied only after a successful store, so a refused boat can be corrected without retyping
// all of it.
void Form3::storeBoat() {
    if (!ready()) return;
    const BoatEntryTexts& t = app().profile().boatEntry;
    switch (entry_.store(input())) {
        case EntryResult::Ok:
            resetBoxes();
            TXTNVELICO->setFocus();
            break;
        case EntryResult::MissingSail: refuse(QStringLiteral("MANCA N. VELICO"), TXTNVELICO); break;
        case EntryResult::MissingNation: refuse(QStringLiteral("MANCA NAZIONE"), TXTNAZIONE); break;
        case EntryResult::MissingYacht: refuse(QStringLiteral("MANCA NOME YACHT"), TXTYACHT); break;
        case EntryResult::BadRating: refuse(t.ratingError, TXTCF); break;
        case EntryResult::MarkerSail:
            // The sail number itself is refused here, so that box alone is cleared and the rest of
            // the boat stays for the next try.
            TXTNVELICO->clear();
            refuse(t.markerSail, TXTNVELICO);
            break;
        case EntryResult::DuplicateKey:
            TXTNVELICO->clear();
            refuse(QStringLiteral("NUMERO VELICO GIA' PRESENTE"), TXTNVELICO);
            break;
        case EntryResult::ArchiveFull: refuse(t.archiveFull, nullptr); break;
        case EntryResult::NoEndMarker: refuse(t.noEndMarker, nullptr); break;
        case EntryResult::WriteFailed:
            // The boxes keep their texts after a failed write, so OK can be pressed again.
            app().fileError(app().state().archive.path(), app().state().archive.lastError());
            break;
    }
}

void Form3::OK32_Click() {
    if (!ready()) return;
    // A sail number still in its box counts as a boat not yet stored, and FINE refuses to drop it.
    // The other boxes are not looked at, so a lone yacht name does not hold the window open.
    if (!ui::boxBlank(TXTNVELICO)) {
        app().platform().inform(QStringLiteral("Ultimo record non memorizzato"));
        return;
    }
    switch (entry_.finish()) {
        case EntryResult::WriteFailed:
            // The marker is not on disk yet: stay, so that FINE can be tried again.
            app().fileError(app().state().archive.path(), app().state().archive.lastError());
            return;
        // A missing end marker is reported, but the window closes all the same, as trying again
        // would not bring the marker back.
        case EntryResult::NoEndMarker: app().platform().inform(app().profile().boatEntry.noEndMarker); break;
        default: break;
    }
    closeFinished();
}

void Form3::OKESCI_Click() { leaveAndClose(); }

void Form3::aiut3_Click() { app().mostraGuida(app().profile().boatEntry.help3); }

}  // namespace ondara::handicap
