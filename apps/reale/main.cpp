#include <QApplication>

#include "platform/qt_platform.h"
#include "realtime/real_app.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reale"));
    ondara::platform::installItalianTranslations(qapp);
    ondara::platform::QtPlatform platform;
    ondara::realtime::RealApp app(platform);
    QObject::connect(&app, &ondara::realtime::RealApp::exited, &qapp, [&qapp](int code) { qapp.exit(code); });
    if (!app.start()) return app.exitCode();
    platform.setPdfFolder(QString::fromStdString(app.state().DataFolder + "stampe"));
    // Boxes and dialogs stand over the main window.
    platform.setDialogParent(app.windows().find(QStringLiteral("Form1")));
    return qapp.exec();
}
