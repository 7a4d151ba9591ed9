#include "updater/updater_app.h"

#include "updater/form1.h"

namespace ondara::updater {

UpdaterApp::UpdaterApp(platform::Platform& platform) : platform_(platform) {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
}

UpdaterApp::~UpdaterApp() {
    windows_.closeAll();
    for (QWidget* w : windows_.openWindows()) delete w;
}

void UpdaterApp::start() { windows_.show(QStringLiteral("Form1")); }

void UpdaterApp::exit(int code) {
    if (exited_) return;
    exited_ = true;
    windows_.closeAll();
    emit exited(code);
}

}  // namespace ondara::updater
