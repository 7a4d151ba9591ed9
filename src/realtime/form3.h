// reale's boat entry: create mode after the new event, add mode from the
// archive menu (AddMode = 1 when it is shown).
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "archive/boat_append.h"
#include "realtime/boat_entry.h"
#include "realtime/real_app.h"
#include "ui_common/boat_entry_window.h"

namespace ondara::realtime {

class Form3 : public ui::BoatEntryWindow<RealWindow> {
    Q_OBJECT
public:
    explicit Form3(RealApp& app);

    void archiveChanged() override;

    void OK31_Click();
    void OK33_Click();
    void SSCommand3_Click();  // FINE
    void SSCommand1_Click();  // ESCI
    void aiut3_Click();

    const BoatAppender& appender() const { return appender_; }

protected:
    void beginCreate() override { appender_.beginCreate(); }
    bool beginAdd() override;
    bool leaveEntry() override;
    void showMode(bool add) override;
    void resetBoxes() override;
    QLineEdit* sailBox() const override { return TXTNVELICO; }
    QString emptyArchiveMessage() const override { return emptyDinghies(); }

private:
    void storeBoat();
    // A refusal of the engine, as its message.
    void refuse(AppendResult r);
    void refuse(const QString& message, QLineEdit* focus);

    BoatAppender appender_;

    QLineEdit* TXTNAZ = nullptr;
    QLineEdit* TXTNVELICO = nullptr;
    QLineEdit* TXTYACHT = nullptr;
    QLineEdit* TXTSKIPPER = nullptr;
    QLineEdit* TXTCIRCOLO = nullptr;
    QPushButton* OK31 = nullptr;
    QPushButton* OK33 = nullptr;
};

// Refusals of the boat windows.
QString markerSailMessage();
QString noEndMarkerMessage();

}  // namespace ondara::realtime
