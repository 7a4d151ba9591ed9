// The frame "NOTE" of the arrivals windows: the five options OPDNS,
// OPDNC, OPDNF, OPDSQ, OPDND for the result codes; none chosen is an
// arrival. One copy for the scorers' arrivals windows.
#pragma once

#include <QGroupBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

#include "archive/result_codes.h"

namespace ondara::ui {

class NoteOptions {
public:
    // Builds the frame (object name Frame1) inside parent.
    explicit NoteOptions(QWidget* parent);
    QGroupBox* frame() const { return frame_; }
    ResultCode chosen() const;
    // No option chosen.
    void clear();

private:
    QGroupBox* frame_ = nullptr;
    QList<QRadioButton*> options_;
};

// The sail-number row of an arrivals or penalty window: the nation box
// (3, "ITA") and the sail-number box (6) side by side, from the left.
struct SailBoxes {
    QLineEdit* nation = nullptr;
    QLineEdit* sail = nullptr;
    QLayout* row = nullptr;
};
SailBoxes sailBoxes(QWidget* parent, const QString& nationName, const QString& sailName);

// A grid added to col whose first row is the label Label1 with caption and
// the two boxes; the window adds its further rows.
struct SailRow {
    QGridLayout* grid = nullptr;
    QLineEdit* nation = nullptr;
    QLineEdit* sail = nullptr;
};
SailRow sailRow(QWidget* parent, QBoxLayout* col, const QString& caption, const QString& nationName,
                const QString& sailName);

}  // namespace ondara::ui
