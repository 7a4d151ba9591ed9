// The windows of the handicap scorer, by name. A name that is not listed
// opens nothing.
#include "handicap/form1.h"
#include "handicap/handicap_app.h"
// -- archive menu, sorts, help viewer

// -- boat entry and deletion

// -- event header and race table
#include "handicap/form18.h"
#include "handicap/form19.h"

// -- race data and arrival entry

// -- race classification and race chooser

// -- end of areas

namespace ondara::handicap {

void HandicapApp::registerWindows() {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    // -- archive menu, sorts, help viewer

    // -- boat entry and deletion

    // -- event header and race table
    windows_.add(QStringLiteral("Form18"), [this] { return new Form18(*this); });
    windows_.add(QStringLiteral("Form19"), [this] { return new Form19(*this); });

    // -- race data and arrival entry

    // -- race classification and race chooser

    // -- end of areas
}

}  // namespace ondara::handicap
