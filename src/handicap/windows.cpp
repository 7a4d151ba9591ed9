// The windows of the handicap scorer, by name. A name that is not listed
// opens nothing.
#include "handicap/form1.h"
#include "handicap/handicap_app.h"
// -- archive menu, sorts, help viewer

// -- boat entry and deletion
#include "handicap/form3.h"
#include "handicap/form4.h"

// -- event header and race table
#include "handicap/form18.h"
#include "handicap/form19.h"

// -- race data and arrival entry

// -- race classification and race chooser
#include "handicap/form11.h"
#include "ui_common/banner.h"

// -- end of areas

namespace ondara::handicap {

void HandicapApp::registerWindows() {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    // -- archive menu, sorts, help viewer

    // -- boat entry and deletion
    windows_.add(QStringLiteral("Form3"), [this] { return new Form3(*this); });
    windows_.add(QStringLiteral("Form4"), [this] { return new Form4(*this); });

    // -- event header and race table
    windows_.add(QStringLiteral("Form18"), [this] { return new Form18(*this); });
    windows_.add(QStringLiteral("Form19"), [this] { return new Form19(*this); });

    // -- race data and arrival entry

    // -- race classification and race chooser
    windows_.add(QStringLiteral("Form11"), [this] { return new Form11(*this); });
    windows_.add(QStringLiteral("Form12"), [] {
        return new ui::Banner(QStringLiteral("Form12"), QStringLiteral("ELABORAZIONE IN CORSO ATTENDERE...."));
    });

    // -- end of areas
}

}  // namespace ondara::handicap
