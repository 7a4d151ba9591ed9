// reale's main window: menu bar and the main menu labels.
#pragma once

#include <QLabel>

#include "realtime/real_app.h"
#include "ui_common/menu_label.h"

namespace ondara::realtime {

// Each click handler bears the object name of the menu item or label that triggers it, so the two
// should be renamed together.
class Form1 : public RealWindow {
    Q_OBJECT
public:
    explicit Form1(RealApp& app);

    void archiveChanged() override;

    // Menu bar
    void apri1_Click();
    void apri2_Click();
    void copia1_Click();
    void internet_Click();
    void AIUT1_Click();
    void stampa1_Click();
    void info1_Click();
    void guida_Click();
    // Main menu
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label6_Click();
    void Label8_Click();
    void Label9_Click();
    void Label5_Click();

    ui::HoverGroup* hoverGroup() const { return hover_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Both pointers come from the frame that buildMainMenu returns in the constructor;
    // archiveChanged() uses label13_ untested, so it must be set by then.
    QLabel* label13_ = nullptr;
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::realtime
