// The boat entry: create mode after the new archive's event data, add mode
// from the archive menu (AddMode = 1 when it is shown).
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "handicap/boats/boat_entry.h"
#include "handicap/handicap_app.h"
#include "ui_common/boat_entry_window.h"

namespace ondara::handicap {

// Fills in the hooks of the shared entry window for this program. The base decides when each hook
// runs, and the hooks pass the work on to entry_.
class Form3 : public ui::BoatEntryWindow<HandicapWindow> {
    Q_OBJECT
public:
    explicit Form3(HandicapApp& app);

    void archiveChanged() override;

    void OK31_Click();
    void OK33_Click();
    void OK32_Click();
    void OKESCI_Click();
    void aiut3_Click();

    // Read access only: changes to the entry go through the window's handlers.
    const BoatEntry& entry() const { return entry_; }

protected:
    // Starting create mode reports no failure, unlike beginAdd, whose result must be looked at.
    void beginCreate() override { entry_.beginCreate(); }
    bool beginAdd() override;
    // The result of entry_.leave() is passed on unchanged.
    bool leaveEntry() override { return entry_.leave(); }
    void showMode(bool add) override;
    void resetBoxes() override;
    QLineEdit* sailBox() const override { return TXTNVELICO; }
    QString emptyArchiveMessage() const override;

private:
    void storeBoat();
    BoatInput input() const;
    void refuse(const QString& message, QLineEdit* focus);

    // Lives as long as the window and carries the mode and position of the entry from one click to
    // the next.
    BoatEntry entry_;

    // The boxes and buttons are created in the constructor and owned by the window as Qt children,
    // so they are not deleted by hand.
    QLineEdit* TXTNAZIONE = nullptr;
    QLineEdit* TXTNVELICO = nullptr;
    QLineEdit* TXTYACHT = nullptr;
    QLineEdit* TXTIPO = nullptr;
    QLineEdit* TXTSKIPPER = nullptr;
    QLineEdit* TXTCF = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QLineEdit* TXTGRUPPO = nullptr;
    QPushButton* OK31 = nullptr;
    QPushButton* OK33 = nullptr;
    QPushButton* OK32 = nullptr;
    QPushButton* OKESCI = nullptr;
};

}  // namespace ondara::handicap
