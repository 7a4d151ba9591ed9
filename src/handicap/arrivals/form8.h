// Form8: the arrivals of one race, boat by boat. The race and the entry
// mode are taken when the window opens and kept until it closes.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "handicap/arrivals/arrival_entry.h"
#include "handicap/handicap_app.h"
#include "ui_common/note_options.h"

namespace ondara::handicap {

class Form8 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form8(HandicapApp& app);

    void onShown() override;
    void archiveChanged() override;

    // The new race typed in Form9; it reaches record 1 with the first OK.
    void setNewRace(const RaceRow& row) { session_->setNewRace(row); }
    const ArrivalSession& session() const { return *session_; }

    void OK81_Click();
    void OK82_Click();
    void OK83_Click();
    void aiut8_Click();

private:
    std::unique_ptr<ArrivalSession> session_;
    QLineEdit* txtIta_ = nullptr;
    QLineEdit* txtNumVel_ = nullptr;
    QLineEdit* txtOra_ = nullptr;
    QLineEdit* txtMinuti_ = nullptr;
    QLineEdit* txtSecondi_ = nullptr;
    QLineEdit* txtGiorno_ = nullptr;
    std::unique_ptr<ui::NoteOptions> notes_;
};

}  // namespace ondara::handicap
