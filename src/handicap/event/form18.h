// The new archive's event data; OK writes record 1 and leads into the boat
// entry in create mode.
#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form18 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form18(HandicapApp& app);

    void archiveChanged() override;

    void OK181_Click();
    void OK182_Click();
    void aiuto_Click();

private:
    QLineEdit* TXTMANIFES = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QLineEdit* TXTMANCHE = nullptr;
    QRadioButton* CHKOLI = nullptr;
    QRadioButton* CHKMIN = nullptr;
    QRadioButton* CHKMAX = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* POption1 = nullptr;
    QRadioButton* POption2 = nullptr;
};

}  // namespace ondara::handicap
