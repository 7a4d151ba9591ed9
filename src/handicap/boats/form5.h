// The boat view: one boat's data and its results in the 12 races, found by
// nation and sail number and corrected by hand. Form5 serves the events
// with penalties by places, Form25 those by percentage: one window, the
// flag `percentage` selects what differs (the PEN % column, the help
// caption, the texts of each window).
//
// Elements of the race arrays are named with their race number:
// "TEXT7H(1)" ... "Text12(12)", as in the event window.
#pragma once

#include <QLineEdit>

#include "archive/keyed_record_edit.h"
#include "handicap/boats/boat_view_texts.h"
#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form5 : public HandicapWindow {
    Q_OBJECT
public:
    Form5(HandicapApp& app, bool percentage);

    void onShown() override;
    void archiveChanged() override;

    void Form_Load();
    void OK51_Click();  // CERCA
    void OK52_Click();  // OK
    void OK53_Click();  // ESCI
    void aiut5_Click();

    bool percentage() const { return percentage_; }
    const FoundRecord& found() const { return found_; }

private:
    const BoatViewWindowTexts& texts() const;
    void refuse(const QString& message, QLineEdit* focus);
    void showBoat(const BoatRec& b);
    void tidyNumbers();
    BoatRec savedRecord() const;
    void resetBoxes();
    std::vector<QLineEdit*> numberBoxes() const;

    bool percentage_;
    bool loaded_ = false;
    RecordKind kind_;
    FoundRecord found_;
    // What CERCA put into the decimal boxes, so that an untouched box
    // saves the stored value exactly.
    RaceArray<std::string> shownGeneral_, shownGroup_;
    std::string shownTotalGeneral_, shownTotalGroup_;

    QLineEdit* Text7 = nullptr;
    QLineEdit* TEXT1 = nullptr;
    QLineEdit* TEXT2 = nullptr;
    QLineEdit* TXTIPO = nullptr;
    QLineEdit* TEXT3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* TXTTOTG = nullptr;
    QLineEdit* TXTTOTC = nullptr;
    RaceArray<QLineEdit*> TEXT7H{}, TEXT7M{}, TEXT7S{}, Text8{}, Text9{}, Text10{}, Text11{}, Text12{};
};

}  // namespace ondara::handicap
