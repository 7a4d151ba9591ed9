// reale's arrival order entry: Form11 (number and date of a new race),
// Form8 (the arrivals window) and Form10 (the list of the window's
// entries). Form21 and Form22 are the scorers' shared windows.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "realtime/arrival_order.h"
#include "realtime/real_app.h"
#include "ui_common/entry_windows.h"
#include "ui_common/note_options.h"
#include "ui_common/paged_list.h"

namespace ondara::realtime {

ui::EntryChooserSetup form21Setup(RealApp& app);
ui::RaceNumberSetup form22Setup(RealApp& app);

class Form11 : public RealWindow {
    Q_OBJECT
public:
    explicit Form11(RealApp& app);

    void OK111_Click();
    void OK112_Click();
    void aiuto_Click();

private:
    QLineEdit* text1_ = nullptr;
    QLineEdit* txtNumRace_ = nullptr;
    QLineEdit* datam_ = nullptr;
};

class Form8 : public RealWindow {
    Q_OBJECT
public:
    explicit Form8(RealApp& app);

    void OK81_Click();
    void OK82_Click();
    void OK83_Click();
    void aiut8_Click();

    void archiveChanged() override;
    const RealArrivalSession& session() const { return *session_; }

private:
    std::unique_ptr<RealArrivalSession> session_;
    QLineEdit* txtIta_ = nullptr;
    QLineEdit* txtNumVel_ = nullptr;
    QLineEdit* txtProgr_ = nullptr;
    std::unique_ptr<ui::NoteOptions> notes_;
};

class Form10 : public RealWindow {
    Q_OBJECT
public:
    explicit Form10(RealApp& app);

    // The rows of the last arrivals window from its first one.
    void showList();

    void OK101_Click() { list_->OK101_Click(); }
    void OK102_Click() { list_->OK102_Click(); }
    void OK103_Click() { list_->OK103_Click(); }
    ui::ReportSurface* surface() const { return list_->surface(); }

private:
    ui::PagedList* list_ = nullptr;
};

}  // namespace ondara::realtime
