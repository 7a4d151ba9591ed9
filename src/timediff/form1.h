// Form1, the calculator window: the archive, the first hypothesis, one
// boat or all, CALCOLA.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui_common/window_registry.h"

namespace ondara::timediff {

class TimeDiffApp;

class Form1 : public ui::Window {
    Q_OBJECT
public:
    explicit Form1(TimeDiffApp& app);

    void apri_Click();
    void CALCOLA_Click();
    void ESCI_Click();
    void Form_Load();
    void guida_Click();
    void STAMPA_Click();
    // MIGLIAI_KeyUp (ondadistacco) is the shared comma check on MIGLIAI.

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Check 3 of CALCOLA: takes the first hypothesis into the state.
    bool takeHypothesis();

    TimeDiffApp& app_;
    QLineEdit* OREI = nullptr;
    QLineEdit* MINUTII = nullptr;
    QLineEdit* MIGLIAI = nullptr;
    QRadioButton* oneBoat_ = nullptr;  // CHECK3D1 / check3d1
    QRadioButton* check3d2 = nullptr;
};

}  // namespace ondara::timediff
