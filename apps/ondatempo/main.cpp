#include <QApplication>

#include "handicap/handicap_app.h"
#include "platform/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondatempo"));
    ondara::platform::installItalianTranslations(qapp);
    ondara::platform::QtPlatform platform;
    ondara::handicap::HandicapApp app(platform, ondara::handicap::Profile::timeOnTime());
    QObject::connect(&app, &ondara::handicap::HandicapApp::exited, &qapp, [&qapp](int code) { qapp.exit(code); });
    if (!app.start()) return app.exitCode();
    platform.setPdfFolder(QString::fromStdString(app.state().DataFolder + "stampe"));
    // Boxes and dialogs stand over the main window.
    platform.setDialogParent(app.windows().find(QStringLiteral("Form1")));
    return qapp.exec();
}
