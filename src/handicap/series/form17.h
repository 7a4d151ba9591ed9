// The final of two heats: the File menu chooses the two heat archives,
// the buttons produce the general final and the final by groups.
#pragma once

#include <QString>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form17 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form17(HandicapApp& app);

    void manche1_Click();
    void Command3D1_Click();
    void Command3D2_Click();
    void OK171_Click();
    void aiut17_Click();

    // The mode, taken when shown.
    void onShown() override;
    // True while the finals write their web files in place of printing.
    bool webMode() const { return web_; }

private:
    bool web_ = false;
    // cmd11 (ondadist cmd171) for heat 1, CMD172 for heat 2: the chosen
    // path, empty when the dialog was left without one.
    std::string chooseHeat(int heat);
    // Record 1 of a chosen heat: false after its message.
    bool heatHasEvent(const std::string& path, const QString& emptyMessage);
};

}  // namespace ondara::handicap
