// What the two penalty windows share: the sail number and race boxes, the
// checks in their order, the lookup of the boat and the write.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "archive/records.h"
#include "handicap/handicap_app.h"

namespace ondara::handicap {

class PenaltyWindow : public HandicapWindow {
    Q_OBJECT
public:
    PenaltyWindow(HandicapApp& app, const QString& objectName);

    // Opens in the sail number.
    void onShown() override;

    void OK141_Click() { runOk(); }
    void OK142_Click();
    void aiut14_Click();

protected:
    // The window's controls in their rows: the sail number, the value
    // (Label3, the box and what follows it), the race (Label4, TXTNRC),
    // extra (or nothing), then OK141 and OK142; the help menu aiut14.
    void layOut(const QString& caption, const QString& valueCaption, QLineEdit* value, QWidget* afterValue,
                int raceBoxLength, QWidget* extra);

    // The value box's own check (after the race checks, before the
    // lookup); false after its message.
    virtual bool checkValue() = 0;
    // Applies the decision to the boat found; false after a message when
    // the boat cannot take it.
    virtual bool apply(BoatRec& boat, int race) = 0;
    virtual QLineEdit* valueBox() const = 0;

    // The OK: record 1 again, the checks, the lookup, apply and write.
    void runOk();
    // A message, then the box emptied (when asked) and focused.
    void refuse(const QString& message, QLineEdit* box, bool empty);

    QLineEdit* TXTNAZCOR = nullptr;
    QLineEdit* TXTNUMCOR = nullptr;
    QLineEdit* TXTNRC = nullptr;
};

}  // namespace ondara::handicap
