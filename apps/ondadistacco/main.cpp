/*
 * Runs the time-on-distance variant of TimeDiffApp with its own start-up code, with the platform
 * built on the folder "stampe" below the current one.
 */
#include <QApplication>
#include <QDir>

#include "platform/qt_platform.h"
#include "timediff/timediff_app.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondadistacco"));
    ondara::platform::installItalianTranslations(qapp);
    // No settings file: everything is in the folder the program starts in.
    ondara::platform::QtPlatform platform(QDir::current().filePath(QStringLiteral("stampe")));
    ondara::timediff::TimeDiffApp app(platform, ondara::timediff::TimeDiffProfile::timeOnDistance());
    QObject::connect(&app, &ondara::timediff::TimeDiffApp::exited, &qapp, [&qapp] { qapp.exit(0); });
    app.start();
    // Form1 is looked up only after start(), and before exec() begins to handle user input.
    platform.setDialogParent(app.windows().find(QStringLiteral("Form1")));
    return qapp.exec();
}
