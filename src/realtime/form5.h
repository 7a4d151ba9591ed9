// reale's boat view: one boat found by nation and sail number, its names
// and its 16 race results, corrected by hand. The search, the checks of a
// changed key and the save guard are the boat views' shared ones
// (archive/keyed_record_edit.h).
//
// Elements of the race arrays are named with their race number:
// "Text11(1)" ... "Text6(16)".
#pragma once

#include <QLineEdit>

#include "archive/keyed_record_edit.h"
#include "archive/real_records.h"
#include "realtime/real_app.h"
#include "ui_common/boat_view.h"

namespace ondara::realtime {

class Form5 : public RealWindow {
    Q_OBJECT
public:
    explicit Form5(RealApp& app);

    void onShown() override;
    void archiveChanged() override;

    void OK51_Click();  // CERCA
    void OK52_Click();  // OK
    void OK53_Click();  // ESCI
    void aiut5_Click();

    const FoundRecord& found() const { return found_; }

private:
    void refuse(const QString& message, QLineEdit* focus);
    void showBoat(const RealBoatRec& b);
    RealBoatRec savedRecord() const;
    void resetBoxes();
    bool askBeforeOrder();
    static const ui::BoatViewMessages& messages();

    bool loaded_ = false;
    RecordKind kind_;
    FoundRecord found_;
    // What CERCA put into the number boxes, so that an untouched box saves
    // the stored value exactly.
    RealRaceArray<std::string> shownPoints_;
    std::string shownTotal_;

    QLineEdit* TXT0 = nullptr;
    QLineEdit* TEXT1 = nullptr;
    QLineEdit* TEXT2 = nullptr;
    QLineEdit* TEXT3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* TXTTOTG = nullptr;
    RealRaceArray<QLineEdit*> Text11{}, Text5{}, Text6{};
};

}  // namespace ondara::realtime
