// reale's race chooser Form9 (the classification by arrival order) and
// the penalties window Form14.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form9 : public RealWindow {
    Q_OBJECT
public:
    explicit Form9(RealApp& app);

    void OK91_Click();
    void OK92_Click();
    void aiuto_Click();

    // The file for the Internet, else the printer; fixed when the window opens.
    bool webMode() const { return web_; }

private:
    QLineEdit* txtReg_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esci_ = nullptr;
    bool web_ = false;
};

class Form14 : public RealWindow {
    Q_OBJECT
public:
    explicit Form14(RealApp& app);

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void OK141_Click();
    void OK142_Click();
    void aiut14_Click();

private:
    void positionBox(bool enabled);
    void emptyBoxes();

    QLineEdit* txtNaz_ = nullptr;
    QLineEdit* txtNumCor_ = nullptr;
    QLineEdit* txtPosiz_ = nullptr;
    QLineEdit* txtRegata_ = nullptr;
    QLabel* label3_ = nullptr;
    QRadioButton* options_[4] = {};
};

}  // namespace ondara::realtime
