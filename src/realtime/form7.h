// reale's list menu: the complete list in key order on screen (Form6) and
// the blank arrival sheet. The three labels are the entries, hovered in red.
#pragma once

#include "realtime/real_app.h"
#include "ui_common/menu_label.h"

namespace ondara::realtime {

class Form7 : public RealWindow {
    Q_OBJECT
public:
    explicit Form7(RealApp& app);

    void onShown() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void aiut7_Click();

    ui::HoverGroup* hover() const { return hover_; }

private:
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::realtime
