// The windows of the handicap scorer, by name. A name that is not listed
// opens nothing.
#include "handicap/form1.h"
#include "handicap/handicap_app.h"
// -- archive menu, sorts, help viewer
#include "handicap/boats/form2.h"
#include "ui_common/banner.h"
#include "ui_common/help_viewer.h"

// -- boat entry and deletion
#include "handicap/boats/form3.h"
#include "handicap/boats/form4.h"

// -- event header and race table
#include "handicap/event/form18.h"
#include "handicap/event/form19.h"

// -- race data and arrival entry
#include "handicap/arrivals/entry_setups.h"
#include "handicap/arrivals/form10.h"
#include "handicap/arrivals/form8.h"
#include "handicap/arrivals/form9.h"

// -- race classification and race chooser
#include "handicap/ranking/form11.h"
#include "handicap/ranking/form14.h"
#include "handicap/ranking/form24.h"
#include "ui_common/banner.h"

// -- series standings and final of two heats
#include "handicap/series/form13.h"
#include "handicap/series/form17.h"

// -- participant lists and arrival sheet
#include "handicap/lists/form6.h"
#include "handicap/lists/form7.h"

// -- boat view
#include "handicap/boats/form5.h"

// -- web export chain
#include "handicap/web/form23.h"

// -- end of areas

namespace ondara::handicap {

void HandicapApp::registerWindows() {
    ui::WindowRegistry& windows_ = windows();
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    // -- archive menu, sorts, help viewer
    windows_.add(QStringLiteral("Form2"), [this] { return new Form2(*this); });
    // Form16 and Form15 are the scorers' common windows (registerCommonWindows).

    // -- boat entry and deletion
    windows_.add(QStringLiteral("Form3"), [this] { return new Form3(*this); });
    windows_.add(QStringLiteral("Form4"), [this] { return new Form4(*this); });

    // -- event header and race table
    windows_.add(QStringLiteral("Form18"), [this] { return new Form18(*this); });
    windows_.add(QStringLiteral("Form19"), [this] { return new Form19(*this); });

    // -- race data and arrival entry
    windows_.add(QStringLiteral("Form21"), [this] { return new ui::EntryChooser(*this, form21Setup(*this)); });
    windows_.add(QStringLiteral("Form22"), [this] { return new ui::RaceNumberWindow(*this, form22Setup(*this)); });
    windows_.add(QStringLiteral("Form9"), [this] { return new Form9(*this); });
    windows_.add(QStringLiteral("Form8"), [this] { return new Form8(*this); });
    windows_.add(QStringLiteral("Form10"), [this] { return new Form10(*this); });

    // -- race classification and race chooser
    windows_.add(QStringLiteral("Form11"), [this] { return new Form11(*this); });
    // Form12 is one of the scorers' common windows.
    windows_.add(QStringLiteral("Form14"), [this] { return new Form14(*this); });
    windows_.add(QStringLiteral("Form24"), [this] { return new Form24(*this); });

    // -- series standings and final of two heats
    windows_.add(QStringLiteral("Form13"), [this] { return new Form13(*this); });
    windows_.add(QStringLiteral("Form17"), [this] { return new Form17(*this); });

    // -- participant lists and arrival sheet
    windows_.add(QStringLiteral("Form7"), [this] { return new Form7(*this); });
    windows_.add(QStringLiteral("Form6"), [this] { return new Form6(*this); });

    // -- boat view
    windows_.add(QStringLiteral("Form5"), [this] { return new Form5(*this, false); });
    windows_.add(QStringLiteral("Form25"), [this] { return new Form5(*this, true); });

    // -- web export chain
    windows_.add(QStringLiteral("Form23"), [this] { return new Form23(*this); });

    // -- end of areas
}

}  // namespace ondara::handicap
