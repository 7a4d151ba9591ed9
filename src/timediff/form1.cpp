/*
 * Builds the calculator window from the program's profile and turns its clicks into state changes
 * and calls on the application object. CALCOLA runs a fixed chain: archive header, hypothesis,
 * choice of boats, then either the one-boat window or the profile's calculation. The accepted
 * hypothesis is kept in TimeDiffState, so the one-boat window can calculate later without looking
 * at these boxes; an edit here counts from the next accepted CALCOLA.
 */
#include "timediff/form1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "timediff/timediff_app.h"
#include "ui_common/comma_guard.h"
#include "ui_common/print_font.h"
#include "ui_common/widgets.h"

namespace ondara::timediff {

Form1::Form1(TimeDiffApp& app) : ui::Window(QStringLiteral("Form1")), app_(app) {
    const TimeDiffProfile& p = app.profile();
    setWindowTitle(p.mainCaption);

    // Menu titles without a caption stand as spacers before each entry.
    QMenuBar* bar = ui::menuBar(this);
    auto spacer = [bar](const char* name) { ui::menuAction(bar, QString::fromLatin1(name), QString())->setEnabled(false); };
    spacer("NULLO1");
    ui::menuAction(bar, QStringLiteral("apri"), QStringLiteral("&File"), this, &Form1::apri_Click);
    spacer("nullo2");
    ui::menuAction(bar, QStringLiteral("guida"), QStringLiteral("&Guida"), this, &Form1::guida_Click);
    spacer("nullo3");
    ui::menuAction(bar, QStringLiteral("stampa"), QStringLiteral("Caratteri &Stampa"), this, &Form1::STAMPA_Click);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(bar);
    QLabel* label1 = ui::label(this, QStringLiteral("Label1"), p.label1);
    label1->setWordWrap(true);
    outer->addWidget(label1);
    outer->addSpacing(8);

    QLabel* label2 = ui::label(this, QStringLiteral("Label2"), p.label2);
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);
    outer->addWidget(label2);

    auto* input = new QHBoxLayout;
    // One kind of input is built and the pointers of the other stay null. takeHypothesis tells the
    // two apart by MIGLIAI alone, so MIGLIAI must remain null when hours and minutes are asked
    // for.
    if (p.input == FirstInput::HoursMinutes) {
        OREI = ui::lineEdit(this, QStringLiteral("OREI"), 3);
        MINUTII = ui::lineEdit(this, QStringLiteral("MINUTII"), 2);
        input->addWidget(OREI);
        input->addWidget(ui::label(this, QStringLiteral("Label3"), QStringLiteral("ORE")));
        input->addSpacing(24);
        input->addWidget(MINUTII);
        input->addWidget(ui::label(this, QStringLiteral("Label4"), QStringLiteral("MINUTI")));
    } else {
        MIGLIAI = ui::lineEdit(this, QStringLiteral("MIGLIAI"), 5);
        input->addWidget(ui::label(this, QStringLiteral("Label4"), QStringLiteral("MIGLIA :")));
        input->addWidget(MIGLIAI);
        if (!p.commaMessage.isEmpty()) ui::controllaVirgola(MIGLIAI, app.platform(), p.commaMessage);
    }
    input->addStretch(1);
    outer->addLayout(input);
    outer->addSpacing(8);

    // Radio buttons under one parent exclude each other, so this widget makes the two options a
    // group. Neither is preselected here, which is why CALCOLA also has to handle no choice at
    // all.
    auto* options = new QWidget(this);
    options->setObjectName(QStringLiteral("Frame1"));
    oneBoat_ = ui::option(options, p.oneBoatOption, QStringLiteral(" Per una barca"));
    check3d2 = ui::option(options, QStringLiteral("check3d2"), QStringLiteral(" Per tutte le barche"));
    outer->addWidget(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ui::button(this, QStringLiteral("CALCOLA"), QStringLiteral("CALCOLA"), this, &Form1::CALCOLA_Click));
    buttons->addSpacing(24);
    buttons->addWidget(ui::button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &Form1::ESCI_Click));
    buttons->addStretch(1);
    outer->addLayout(buttons);

    resize(560, 380);
    Form_Load();
}

// Sets the same font the state starts with. Building the window again would therefore discard a
// font picked with STAMPA.
void Form1::Form_Load() { app_.state().PrintFont = {QStringLiteral("TIMES NEW ROMAN"), 11, false, false}; }

void Form1::apri_Click() {
    const TimeDiffProfile& p = app_.profile();
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Open;
    r.title = p.openTitle;
    r.filter = p.archiveFilter;
    r.defaultExtension = p.extension;
    r.startFolder = QDir::currentPath();
    std::optional<QString> chosen = app_.platform().fileDialog(r);
    // Cancelling is not neutral: it closes the archive in use and clears its name, and the next
    // CALCOLA stops in readHeader until another one is chosen.
    if (!chosen || chosen->isEmpty()) {
        app_.dropArchive();
        return;
    }
    // The file is opened by its name in the system's file encoding, while the QString form is kept
    // for display.
    app_.chooseArchive(QFile::encodeName(*chosen).toStdString(), *chosen);
}

// The state is written after the input has been accepted. A refused entry leaves the earlier
// hypothesis whole, and Form2, if still open, goes on calculating with that one.
bool Form1::takeHypothesis() {
    TimeDiffState& s = app_.state();
    if (MIGLIAI == nullptr) {
        const std::optional<DurationInput> d = readDuration(ui::boxText(OREI), ui::boxText(MINUTII));
        if (!d) {
            app_.platform().inform(QStringLiteral("ERRORE ORE/MINUTI"));
            return false;
        }
        s.FirstHours = d->hours;
        s.FirstMinutes = d->minutes;
        return true;
    }
    const std::string typed = ui::boxText(MIGLIAI);
    const std::string repaired = repairMilesComma(typed);
    // The box shows the text that is really read, for example 12.5 after 12,5 was typed, even when
    // readMiles then refuses it.
    if (repaired != typed) MIGLIAI->setText(fromCp1252(repaired));
    const std::optional<float> miles = readMiles(repaired);
    if (!miles) {
        app_.platform().inform(QStringLiteral("ERRORE MIGLIA"));
        return false;
    }
    s.FirstMiles = *miles;
    return true;
}

// The checks run in this order and the first failure ends the click with its own message.
// readHeader also fills HeaderBuffer afresh, so a later refusal of the hypothesis leaves the
// header of the current archive in the state.
void Form1::CALCOLA_Click() {
    TimeDiffState& s = app_.state();
    if (!app_.readHeader()) return;
    if (!takeHypothesis()) return;
    if (!oneBoat_->isChecked() && !check3d2->isChecked()) {
        app_.platform().inform(QStringLiteral("SELEZIONARE SE PER UNA BARCA O PER TUTTE"));
        return;
    }
    // Form2 is modeless and its last OK may have left 1 here. Without this reset a run for all
    // boats would be taken as a run for one; Form2 sets the 1 itself once it has a sail key.
    s.OneBoat = 0;
    if (oneBoat_->isChecked()) {
        app_.windows().show(QStringLiteral("Form2"));
        return;
    }
    app_.profile().calcola(app_);
}

void Form1::ESCI_Click() { app_.exit(); }

// Closing from the title bar ends the whole program just as ESCI does, even with Form2 still open.
void Form1::closeEvent(QCloseEvent* e) {
    ui::Window::closeEvent(e);
    app_.exit();
}

void Form1::guida_Click() { app_.mostraGuida(app_.profile().helpFile); }

void Form1::STAMPA_Click() {
    // The dialog starts without a font name; a cancelled one keeps PrintFont.
    ui::scegliCaratteriStampa(app_.platform(), app_.profile().fontDialogTitle, platform::FontChoice{},
                              app_.state().PrintFont);
}

}  // namespace ondara::timediff
