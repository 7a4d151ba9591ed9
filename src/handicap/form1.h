// The handicap scorer's main window: menu bar and the main menu labels.
#pragma once

#include <QAction>
#include <QLabel>

#include "handicap/handicap_app.h"
#include "ui_common/menu_label.h"

namespace ondara::handicap {

// Closing this window ends the program. The click handlers are public members and take no
// arguments, which lets the constructor keep the label handlers in one table of member pointers.
class Form1 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form1(HandicapApp& app);

    void archiveChanged() override;

    // Menu bar
    void apri1_Click();
    void apri2_Click();
    void copia1_Click();
    void webpag_Click();
    void AIUT1_Click();
    void stampa1_Click();
    void INFO_Click();
    void guida_Click();
    // Main menu
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Label14_Click();

    ui::HoverGroup* hoverGroup() const { return hover_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // True when the archive check passes; handlers that need an archive call it first.
    bool gate();
    // Null until the constructor has built the menu frame, then rewritten by archiveChanged().
    QLabel* label13_ = nullptr;
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::handicap
