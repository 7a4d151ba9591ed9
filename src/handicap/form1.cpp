/*
 * Builds the main window and turns each menu command or label click into a window, a guide page, a
 * file operation or the end of the program. Handlers that need an archive ask gate() first and
 * give up when it returns false. Choices meant for the next window travel through the shared
 * HandicapState, so they are set before showWindow is called. Closing the window ends the program
 * as well.
 */
#include "handicap/form1.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "ui_common/file_menu.h"
#include "ui_common/main_menu.h"
#include "ui_common/print_font.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");

// Gathers the profile's texts into the one structure that the open, new and copy commands all
// take, so the three work with the same filter and extension.
ui::FileMenuTexts fileMenuTexts(const Profile& p) {
    ui::FileMenuTexts t;
    t.filter = p.archiveFilter;
    t.extension = p.extension;
    t.openTitle = p.mainMenu.openTitle;
    t.openKeepsDialogTitle = p.mainMenu.openKeepsDialogTitle;
    t.newTitle = p.mainMenu.newTitle;
    t.newProposal = p.newProposal;
    t.copyTitle = p.copyTitle;
    return t;
}
}  // namespace

Form1::Form1(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form1")) {
    const MainMenuTexts& t = app.profile().mainMenu;
    setWindowTitle(t.caption);

    QMenuBar* bar = ui::menuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    ui::menuAction(file, QStringLiteral("apri1"), QStringLiteral("Apri archivio pre&esistente"), this,
                   &Form1::apri1_Click);
    ui::menuAction(file, QStringLiteral("apri2"), QStringLiteral("Apri archivio &nuovo"), this, &Form1::apri2_Click);
    ui::menuAction(file, QStringLiteral("copia1"), QStringLiteral("&Crea copia con nome"), this, &Form1::copia1_Click);
    ui::menuAction(file, QStringLiteral("webpag"), t.webpag, this, &Form1::webpag_Click);
    ui::menuAction(bar, QStringLiteral("AIUT1"), QStringLiteral("&Aiuto"), this, &Form1::AIUT1_Click);
    ui::menuAction(bar, QStringLiteral("stampa1"), QStringLiteral("Caratteri &Stamp."), this, &Form1::stampa1_Click);
    ui::menuAction(bar, QStringLiteral("INFO"), QStringLiteral("&Informazioni"), this, &Form1::INFO_Click);
    ui::menuAction(bar, QStringLiteral("guida"), QStringLiteral("&Guida generale"), this, &Form1::guida_Click);

    // The names, the handlers and the profile's labels are matched by position, so a change of
    // order must be made in all three. The last entry breaks the numbering: index 9 is Label14
    // with Label14_Click, not a Label10.
    static const char* names[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                  "Label6", "Label7", "Label8", "Label9", "Label14"};
    using Handler = void (Form1::*)();
    static const Handler handlers[] = {&Form1::Label1_Click, &Form1::Label2_Click, &Form1::Label3_Click,
                                       &Form1::Label4_Click, &Form1::Label5_Click, &Form1::Label6_Click,
                                       &Form1::Label7_Click, &Form1::Label8_Click, &Form1::Label9_Click,
                                       &Form1::Label14_Click};
    QList<ui::MainMenuEntry> entries;
    for (int i = 0; i < 10; ++i) entries.append({QString::fromLatin1(names[i]), t.labels.value(i)});
    ui::MainMenuFrame frame = ui::buildMainMenu(this, bar, t.frameTitle, t.label13Start, entries);
    // archiveChanged() uses this pointer without a null check, so it must be set before the first
    // archive change reaches the window.
    label13_ = frame.label13;
    hover_ = frame.hover;
    for (int i = 0; i < 10; ++i) connect(frame.labels[i], &ui::MenuLabel::clicked, this, handlers[i]);
    resize(560, 520);
}

// Pads the name with two blanks in front and eleven behind: a name of 5 characters gives a text of
// 18.
void Form1::archiveChanged() {
    label13_->setText(QStringLiteral("  ") + app().state().ArchiveName + QString(11, ' '));
}

// The common precondition of the archive commands; kEmpty is the message handed to the check. A
// handler must return at once on false, before it opens its window.
bool Form1::gate() { return app().verificaArchivio(kEmpty); }

// ---- File menu -------------------------------------------------------------

void Form1::apri1_Click() { ui::apriArchivioEsistente(app(), fileMenuTexts(app().profile())); }

void Form1::apri2_Click() { ui::apriArchivioNuovo(app(), fileMenuTexts(app().profile())); }

void Form1::copia1_Click() { ui::creaCopiaConNome(app(), fileMenuTexts(app().profile())); }

void Form1::webpag_Click() {
    if (!gate()) return;
    app().showWindow(QStringLiteral("Form23"));
}

void Form1::AIUT1_Click() { app().mostraGuida(app().profile().helpMain); }
void Form1::INFO_Click() { app().mostraGuida(app().profile().helpInfo); }
void Form1::guida_Click() { app().mostraGuida(app().profile().helpGeneral); }

void Form1::stampa1_Click() {
    HandicapState& s = app().state();
    ui::scegliCaratteriStampa(app().platform(), app().profile().fontDialogTitle, s.PrintFont, s.PrintFont);
}

// ---- Main menu -------------------------------------------------------------

void Form1::Label1_Click() { app().showWindow(QStringLiteral("Form2")); }

// Record 1 holds the event header, so position 2 is where the boats begin. It is set ahead of the
// check and therefore stays at 2 even if the check fails.
void Form1::Label2_Click() {
    app().state().RecPos = 2;
    if (!gate()) return;
    app().showWindow(QStringLiteral("Form7"));
}

void Form1::Label3_Click() {
    if (!gate()) return;
    app().showWindow(QStringLiteral("Form21"));
}

// Label4 and Label5 open the same Form11 and differ only in RankingMode, 1 here and 2 there. The
// mode changes only once the check has passed.
void Form1::Label4_Click() {
    if (!gate()) return;
    app().state().RankingMode = 1;
    app().showWindow(QStringLiteral("Form11"));
}

void Form1::Label5_Click() {
    if (!gate()) return;
    app().state().RankingMode = 2;
    app().showWindow(QStringLiteral("Form11"));
}

// Label6 and Label7 share Form13 in the same way, told apart by SeriesMode 1 or 2.
void Form1::Label6_Click() {
    if (!gate()) return;
    app().state().SeriesMode = 1;
    app().showWindow(QStringLiteral("Form13"));
}

void Form1::Label7_Click() {
    if (!gate()) return;
    app().state().SeriesMode = 2;
    app().showWindow(QStringLiteral("Form13"));
}

// The penalty mode in the header decides the window: by percentage, which Form19 shows as its
// first option and stores as '1', leads to Form24, the other mode to Form14.
void Form1::Label8_Click() {
    if (!gate()) return;
    app().showWindow(app().state().HeaderBuffer.penaltyByPercentage() ? QStringLiteral("Form24")
                                                                       : QStringLiteral("Form14"));
}

// Opens without asking gate(), as Label1_Click does, so it can be reached with no archive checked.
void Form1::Label9_Click() { app().showWindow(QStringLiteral("Form17")); }

void Form1::Label14_Click() { app().exit(0); }

// The base class handles the event first. The hasExited() test keeps exit from being called a
// second time when the window closes after Label14_Click has already ended the program.
void Form1::closeEvent(QCloseEvent* e) {
    HandicapWindow::closeEvent(e);
    if (!app().hasExited()) app().exit(0);
}

}  // namespace ondara::handicap
