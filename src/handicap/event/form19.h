// The event data and the table of the 12 races, shown and edited; OK
// writes record 1 and closes the archive menu too.
//
// Elements of the box arrays are named with their race number:
// "TEXT1(1)" ... "TEXT1(12)", likewise TEXT2, TEXT3, Text4, Text5, Text6.
#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include "archive/records.h"
#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form19 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form19(HandicapApp& app);

    void onShown() override;
    void archiveChanged() override;

    void Form_Load();
    void OK191_Click();
    void OK192_Click();
    void POPTION1_Click();
    void POPTION2_Click();
    void aiuto_Click();

    static QString elementName(const char* array, int race);

private:
    void penaltyClicked(int option);
    QString milesText(int race) const;
    bool refuse(const QString& message, QLineEdit* box);

    QLineEdit* TXTMANIFES = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QLineEdit* TXTMANCHE = nullptr;
    QLineEdit* TXTNREGAT = nullptr;
    RaceArray<QLineEdit*> TEXT1{}, TEXT2{}, TEXT3{}, Text4{}, Text5{}, Text6{};
    QRadioButton* CHKOLI = nullptr;
    QRadioButton* CHKMIN = nullptr;
    QRadioButton* CHKMAX = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* POPTION1 = nullptr;
    QRadioButton* POPTION2 = nullptr;

    bool loaded_ = false;
    // The penalty warning: off while the window fills itself.
    bool penaltyWarning_ = false;
    int penaltyOption_ = 2;  // the option selected before the user's click
    EventHeader header_;     // as read at load; bytes without a field stay as they were
};

}  // namespace ondara::handicap
