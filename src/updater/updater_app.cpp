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

bool UpdaterApp::start() {
    windows_.show(QStringLiteral("Form1"));
    return true;
}

void UpdaterApp::exit(int code) {
    if (exited_) return;
    exited_ = true;
    exitCode_ = code;
    windows_.closeAll();
    emit exited(code);
}

}  // namespace ondara::updater
