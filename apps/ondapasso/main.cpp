#include <QApplication>

#include "platform/qt_platform.h"
#include "updater/updater_app.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondapasso"));
    ondara::platform::installItalianTranslations(qapp);
    ondara::platform::QtPlatform platform;
    ondara::updater::UpdaterApp app(platform);
    QObject::connect(&app, &ondara::updater::UpdaterApp::exited, &qapp, [&qapp](int code) { qapp.exit(code); });
    app.start();
    platform.setDialogParent(app.windows().find(QStringLiteral("Form1")));
    return qapp.exec();
}
