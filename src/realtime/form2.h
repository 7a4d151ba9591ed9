// reale's archive menu: new event, boats, event data, the sort by sail
// number and the reset of all race data.
#pragma once

#include "realtime/real_app.h"
#include "ui_common/menu_label.h"

namespace ondara::realtime {

class Form2 : public RealWindow {
    Q_OBJECT
public:
    explicit Form2(RealApp& app);

    void archiveChanged() override;

    void Label4_Click();   // CREA ARCHIVIO
    void Label6_Click();   // AGGIUNGI BARCHE
    void Label7_Click();   // CANCELLA BARCHE
    void Label14_Click();  // sort by sail number
    void Label8_Click();   // boat view
    void Label13_Click();  // event data
    void Label15_Click();  // reset
    void Label16_Click();  // ESCI
    void aiut2_Click();

    ui::HoverGroup* hoverGroup() const { return hover_; }

private:
    // The gate of an entry; on failure the menu closes.
    bool gate();
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::realtime
