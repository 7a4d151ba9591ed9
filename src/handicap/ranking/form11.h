// The race chooser: which race to classify, then the classification that
// RankingMode asks for.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form11 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form11(HandicapApp& app);

    // Caption and mode follow RankingMode at every show.
    void onShown() override;

    void OK111_Click();
    void OK113_Click();
    void aiut11_Click();

    int mode() const { return mode_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The race number checks; false after the message.
    bool checkRace(int& race);
    void refuse(const QString& message);
    void setRunning(bool running);

    int mode_ = 0;
    QLineEdit* txtnum_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esci_ = nullptr;
};

}  // namespace ondara::handicap
