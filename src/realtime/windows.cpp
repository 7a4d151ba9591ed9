// The windows of reale, by name. A name that is not listed opens nothing
// ("Funzione non disponibile in questa versione del programma.").
#include "realtime/form1.h"
#include "realtime/real_app.h"
// -- main window, archive menu, event windows, boats
#include "realtime/form18.h"
#include "realtime/form19.h"
#include "realtime/form2.h"
#include "realtime/form24.h"
#include "realtime/form3.h"
#include "realtime/form4.h"
#include "realtime/form5.h"

// -- arrival order entry
#include "realtime/arrival_windows.h"
#include "realtime/race_windows.h"

// -- classifications, standings, lists

// -- end of areas

namespace ondara::realtime {

void RealApp::registerWindows() {
    ui::WindowRegistry& w = windows();
    w.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    // -- main window, archive menu, event windows, boats
    w.add(QStringLiteral("Form2"), [this] { return new Form2(*this); });
    w.add(QStringLiteral("Form3"), [this] { return new Form3(*this); });
    w.add(QStringLiteral("Form4"), [this] { return new Form4(*this); });
    w.add(QStringLiteral("Form5"), [this] { return new Form5(*this); });
    w.add(QStringLiteral("Form18"), [this] { return new Form18(*this); });
    w.add(QStringLiteral("Form19"), [this] { return new Form19(*this); });
    w.add(QStringLiteral("Form24"), [this] { return new Form24(*this); });

    // -- arrival order entry
    w.add(QStringLiteral("Form21"), [this] { return new ui::EntryChooser(*this, form21Setup(*this)); });
    w.add(QStringLiteral("Form22"), [this] { return new ui::RaceNumberWindow(*this, form22Setup(*this)); });
    w.add(QStringLiteral("Form11"), [this] { return new Form11(*this); });
    w.add(QStringLiteral("Form8"), [this] { return new Form8(*this); });
    w.add(QStringLiteral("Form10"), [this] { return new Form10(*this); });
    w.add(QStringLiteral("Form14"), [this] { return new Form14(*this); });

    // -- classifications, standings, lists
    w.add(QStringLiteral("Form9"), [this] { return new Form9(*this); });

    // -- end of areas
}

}  // namespace ondara::realtime
