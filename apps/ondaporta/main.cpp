#include <QApplication>

#include "launcher/launcher_app.h"
#include "platform/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondaporta"));
    ondara::platform::installItalianTranslations(qapp);
    ondara::platform::QtPlatform platform;
    ondara::launcher::LauncherApp app(platform);
    QObject::connect(&app, &ondara::launcher::LauncherApp::exited, &qapp, [&qapp](int code) { qapp.exit(code); });
    if (!app.start()) return app.exitCode();
    platform.setDialogParent(app.windows().find(QStringLiteral("Form1")));
    return qapp.exec();
}
