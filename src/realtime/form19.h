// reale's event data: names, heat, races run, scoring and the 16 race dates.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "archive/real_records.h"
#include "realtime/real_app.h"

namespace ondara::realtime {

class Form19 : public RealWindow {
    Q_OBJECT
public:
    explicit Form19(RealApp& app);

    // The load: the header stored on disk now.
    void onShown() override;
    // Another archive opened: the window closes, its boxes hold the old one.
    void archiveChanged() override;

    void OK191_Click();
    void OK192_Click();
    void aiuto_Click();

    static QString elementName(const char* array, int race);

private:
    QLineEdit* TXTMANIFES = nullptr;
    QLineEdit* TXTCLASSE = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QLineEdit* TXTMANCHE = nullptr;
    QLineEdit* TXTNREGAT = nullptr;
    QRadioButton* CHKOLI = nullptr;
    QRadioButton* CHKMIN = nullptr;
    QRadioButton* CHKMAX = nullptr;
    std::array<QLineEdit*, MaxRealRaces + 1> DATAM{};
};

}  // namespace ondara::realtime
