/*
 * Sets up the Qt application before anything that needs it, ties the program's exit to the event
 * loop, then starts the program and runs the loop. A failed start returns the program's own exit
 * code without entering the loop.
 */
#include "ui_common/program_main.h"

#include <QApplication>

#include "platform/qt_platform.h"

namespace ondara::ui {

int runProgram(int argc, char* argv[], const QString& programName, const ProgramAppFactory& makeApp) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(programName);
    platform::installItalianTranslations(qapp);
    // The platform outlives the application object, which holds it.
    platform::QtPlatform platform;
    std::unique_ptr<ProgramApp> app = makeApp(platform);
    app->onExit([&qapp](int code) { qapp.exit(code); });
    if (!app->start()) return app->exitCode();
    platform.setPdfFolder(app->pdfFolder());
    platform.setDialogParent(app->mainWindow());
    return qapp.exec();
}

}  // namespace ondara::ui
