// The windows of the handicap scorer, by name. A name that is not listed
// opens nothing.
#include "handicap/form1.h"
#include "handicap/handicap_app.h"
// -- archive menu, sorts, help viewer

// -- boat entry and deletion

// -- event header and race table

// -- race data and arrival entry
#include "handicap/form21.h"
#include "handicap/form22.h"
#include "handicap/form10.h"
#include "handicap/form8.h"
#include "handicap/form9.h"

// -- race classification and race chooser

// -- end of areas

namespace ondara::handicap {

void HandicapApp::registerWindows() {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    // -- archive menu, sorts, help viewer

    // -- boat entry and deletion

    // -- event header and race table

    // -- race data and arrival entry
    windows_.add(QStringLiteral("Form21"), [this] { return new Form21(*this); });
    windows_.add(QStringLiteral("Form22"), [this] { return new Form22(*this); });
    windows_.add(QStringLiteral("Form9"), [this] { return new Form9(*this); });
    windows_.add(QStringLiteral("Form8"), [this] { return new Form8(*this); });
    windows_.add(QStringLiteral("Form10"), [this] { return new Form10(*this); });

    // -- race classification and race chooser

    // -- end of areas
}

}  // namespace ondara::handicap
