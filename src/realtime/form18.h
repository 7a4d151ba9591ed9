// reale's new event: the event data of a new archive, then the boat entry.
#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form18 : public RealWindow {
    Q_OBJECT
public:
    explicit Form18(RealApp& app);

    void archiveChanged() override;

    void OK181_Click();
    void OK182_Click();
    void aiuto_Click();

private:
    QLineEdit* TXTMANIFES = nullptr;
    QLineEdit* TXTCLASSE = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QLineEdit* TXTMANCHE = nullptr;
    QRadioButton* CHKOLI = nullptr;
    QRadioButton* CHKMIN = nullptr;
    QRadioButton* CHKMAX = nullptr;
};

// The scoring option chosen: 1, 2, 3, or 0 for none.
int chosenScoring(const QRadioButton* oli, const QRadioButton* min, const QRadioButton* max);

}  // namespace ondara::realtime
