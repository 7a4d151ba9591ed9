/*
 * Registers how Form1 is made at construction; start then shows it by the same name, "Form1".
 */
#include "updater/updater_app.h"

#include "updater/form1.h"

namespace ondara::updater {

UpdaterApp::UpdaterApp(platform::Platform& platform) : ui::ProgramBase(platform) {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
}

bool UpdaterApp::start() {
    windows_.show(QStringLiteral("Form1"));
    return true;
}

}  // namespace ondara::updater
