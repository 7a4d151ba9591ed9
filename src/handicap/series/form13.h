// The number of discards, then the series standings that SeriesMode asks
// for: general (1, 11) or by groups (2, 12), on paper or as a web file.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form13 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form13(HandicapApp& app);

    // Caption and mode follow SeriesMode at every show.
    void onShown() override;

    void OK131_Click();
    void OK132_Click();
    void aiut13_Click();

    int mode() const { return mode_; }

private:
    void setRunning(bool running);

    int mode_ = 0;
    QLineEdit* txtscarti_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esci_ = nullptr;
};

// The check of the typed number of discards against the races run: the
// number to use, or nothing when it is refused. An empty text or one
// without a number is 0.
std::optional<int> acceptedDiscards(const std::string& typed, int racesRun);

}  // namespace ondara::handicap
