/*
 * Builds the main window and sends each menu choice to the application or to a shared dialog. Some
 * choices open their window directly, others go through showAfterGate with the text or test for an
 * archive without boats. Where a window depends on shared state, such as the start record, the
 * handler sets it before asking for the window. Leaving by ESCI or by closing the window ends the
 * whole program.
 */
#include "realtime/form1.h"

#include <QCloseEvent>

#include "ui_common/file_menu.h"
#include "ui_common/main_menu.h"
#include "ui_common/print_font.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form1::Form1(RealApp& app) : RealWindow(app, QStringLiteral("Form1")) {
    setWindowTitle(QStringLiteral("Ondara  IN TEMPO REALE (J24/derive..)"));

    QMenuBar* bar = ui::menuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    ui::menuAction(file, QStringLiteral("apri1"), QStringLiteral("Usa archivio pre&esistente"), this,
                   &Form1::apri1_Click);
    ui::menuAction(file, QStringLiteral("apri2"), QStringLiteral("Apri archivio &nuovo"), this, &Form1::apri2_Click);
    ui::menuAction(file, QStringLiteral("copia1"), QStringLiteral("&Crea copia con nome"), this, &Form1::copia1_Click);
    ui::menuAction(file, QStringLiteral("internet"), QStringLiteral("Crea file per &Internet"), this,
                   &Form1::internet_Click);
    ui::menuAction(bar, QStringLiteral("AIUT1"), QStringLiteral("&Aiuto"), this, &Form1::AIUT1_Click);
    ui::menuAction(bar, QStringLiteral("stampa1"), QStringLiteral("Caratteri &Stamp."), this, &Form1::stampa1_Click);
    ui::menuAction(bar, QStringLiteral("info1"), QStringLiteral("&Informazioni"), this, &Form1::info1_Click);
    ui::menuAction(bar, QStringLiteral("guida"), QStringLiteral("&Guida generale"), this, &Form1::guida_Click);

    using Handler = void (Form1::*)();
    // Name, caption and handler share one row, so a label cannot be moved without its action. The
    // table's order is the order of the menu, not the number in the name: Label5, the exit, comes
    // last.
    struct Entry {
        const char* name;
        const char* caption;
        Handler handler;
    };
    static const Entry entries[] = {
        {"Label1", " GESTIONE  ARCHIVIO ", &Form1::Label1_Click},
        {"Label2", " ELENCO PARTECIPANTI", &Form1::Label2_Click},
        {"Label3", " IMMISSIONE  ORDINE  D' ARRIVO", &Form1::Label3_Click},
        {"Label4", "  STAMPA CLASSIFICA  REGATA", &Form1::Label4_Click},
        {"Label6", " STAMPA CLASS.  PIU' REGATE  A  PUNTI", &Form1::Label6_Click},
        {"Label8", " PENALIZZAZIONE/SQUALIFICA  - RIPARAZIONE", &Form1::Label8_Click},
        {"Label9", " STAMPA CLASSIFICA   1^  E  2^  MANCHE ", &Form1::Label9_Click},
        {"Label5", "  ESCI", &Form1::Label5_Click},
    };
    QList<ui::MainMenuEntry> menu;
    for (const Entry& e : entries) menu.append({QString::fromLatin1(e.name), QString::fromLatin1(e.caption)});
    ui::MainMenuFrame frame =
        ui::buildMainMenu(this, bar, QStringLiteral("MENU  PRINCIPALE"), QStringLiteral("  (DERIVE.RAC)"), menu);
    label13_ = frame.label13;
    hover_ = frame.hover;
    // Labels and handlers are paired by position alone, so the labels must come back in the order
    // of the table and must not outnumber its rows.
    for (int i = 0; i < frame.labels.size(); ++i)
        connect(frame.labels[i], &ui::MenuLabel::clicked, this, entries[i].handler);
    resize(560, 480);
}

void Form1::archiveChanged() {
    // Until an archive change is reported the label keeps the DERIVE.RAC text given in the
    // constructor.
    label13_->setText(QStringLiteral("  (") + app().state().ArchiveName + QStringLiteral(")  "));
}

// ---- File menu -------------------------------------------------------------

void Form1::apri1_Click() { ui::apriArchivioEsistente(app(), RealApp::fileMenu()); }
void Form1::apri2_Click() { ui::apriArchivioNuovo(app(), RealApp::fileMenu()); }
void Form1::copia1_Click() { ui::creaCopiaConNome(app(), RealApp::fileMenu()); }

void Form1::internet_Click() { app().showAfterGate(emptyDinghies(), QStringLiteral("Form23")); }

void Form1::AIUT1_Click() { app().mostraGuida("GUIDE1.TXT"); }
void Form1::guida_Click() { app().mostraGuida("guide.TXT"); }

void Form1::info1_Click() {
    // The name must be in the state before Form24 is asked for, since showWindow passes on nothing
    // but the window's name.
    app().state().HelpFile = "info.TXT";
    app().showWindow(QStringLiteral("Form24"));
}

void Form1::stampa1_Click() {
    RealState& s = app().state();
    ui::scegliCaratteriStampa(app().platform(), QStringLiteral("CARATTERI STAMPA"), s.PrintFont, s.PrintFont);
}

// ---- Main menu -------------------------------------------------------------

void Form1::Label1_Click() { app().showWindow(QStringLiteral("Form2")); }

void Form1::Label2_Click() {
    // Record 1 is the header, so boats start at record 2. Setting it on each click makes the list
    // begin at the top again.
    app().state().RecPos = 2;
    app().showAfterGate(emptyBoats(), QStringLiteral("Form7"));
}

void Form1::Label3_Click() { app().showAfterGate(emptyBoats(), QStringLiteral("Form21")); }
void Form1::Label4_Click() {
    // Opened from here the classification prints, whatever a chain left.
    app().state().WebRace = 0;
    app().showAfterGate(emptyBoats(), QStringLiteral("Form9"));
}
void Form1::Label6_Click() { app().showAfterGate(emptyBoats(), QStringLiteral("Form13")); }
void Form1::Label8_Click() { app().showAfterGate(emptyBoats(), QStringLiteral("Form14")); }

// No gate on the open archive here: the two heat files are picked inside Form17.
void Form1::Label9_Click() { app().showWindow(QStringLiteral("Form17")); }

void Form1::Label5_Click() { app().exit(0); }

// The hasExited() test keeps exit from running a second time when the window closes as part of an
// exit already begun, for example from ESCI.
void Form1::closeEvent(QCloseEvent* e) {
    RealWindow::closeEvent(e);
    if (!app().hasExited()) app().exit(0);
}

}  // namespace ondara::realtime
