// A scorer's application object as the program start routine runs it.
#pragma once

#include "ui_common/program_main.h"
#include "ui_common/scorer_app.h"

namespace ondara::ui {

// Puts an App behind the ProgramApp interface by owning it as a member and forwarding start, exit
// code, exit handler and main window to it.
template <class App>
class ScorerProgram : public ProgramApp {
public:
    template <class... Args>
    explicit ScorerProgram(Args&&... args) : app_(std::forward<Args>(args)...) {}

    bool start() override { return app_.start(); }
    int exitCode() const override { return app_.exitCode(); }
    void onExit(std::function<void(int)> handler) override {
        QObject::connect(&app_, &ScorerApp::exited, &app_, std::move(handler));
    }
    // No separator is added here, so a DataFolder of "/dati/" gives "/dati/stampe" while "/dati"
    // would give "/datistampe".
    QString pdfFolder() override { return QString::fromStdString(app_.scorerState().DataFolder + "stampe"); }
    QWidget* mainWindow() override { return app_.windows().find(QStringLiteral("Form1")); }

private:
    App app_;
};

}  // namespace ondara::ui
