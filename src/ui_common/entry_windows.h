// The two windows in front of an arrivals window, shared by the scorers:
// Form21 (first entry of a new race, or a later entry) and Form22 (the race
// of a later entry). What differs between the programs is in their setups.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <string>

#include "ui_common/scorer_app.h"

namespace ondara::ui {

struct EntryChooserSetup {
    // Option3D1 is chosen when the window opens.
    bool firstEntryPreselected = true;
    // The modes are set when the window opens too (as by Option3D1).
    bool setModeAtLoad = false;
    std::string helpFile;
    QString newRaceWindow;  // where OK leads for a new race
    // Sets the program's modes: later false for Option3D1, true for Option3D2.
    std::function<void(bool later)> setMode;
};

class EntryChooser : public ScorerWindow {
    Q_OBJECT
public:
    EntryChooser(ScorerApp& app, EntryChooserSetup setup);

    void Option3D1_Click();
    void Option3D2_Click();
    void ok_Click();
    void esci_Click();
    void aiuto_Click();

private:
    EntryChooserSetup setup_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

struct RaceNumberSetup {
    int maxRace = 12;
    QString question;  // above the box
    QString boxLabel;  // beside NRACE
    // racesRun as record 1 holds it now (0 when it cannot be read).
    std::function<int()> racesRun;
    // The race accepted, before Form8 is shown.
    std::function<void(int race)> accepted;
};

class RaceNumberWindow : public ScorerWindow {
    Q_OBJECT
public:
    RaceNumberWindow(ScorerApp& app, RaceNumberSetup setup);

    void ok_Click();
    void esci_Click();

private:
    RaceNumberSetup setup_;
    QLineEdit* nrace_ = nullptr;
};

}  // namespace ondara::ui
