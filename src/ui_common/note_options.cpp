/*
 * Builds the result-code radio buttons and the nation and sail number boxes of an entry form. The
 * buttons come from a table, and each carries its code as a property, so reading the choice needs
 * no mapping from position to code. The sail boxes are made by one function that the captioned
 * grid row reuses.
 */
#include "ui_common/note_options.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "ui_common/widgets.h"

namespace ondara::ui {

namespace {
struct NoteOption {
    const char* name;
    const char* caption;
    ResultCode code;
};
// The code column decides the result, not the name or the caption: OPDND yields Dne.
const NoteOption kOptions[] = {{"OPDNS", "  DNS", ResultCode::Dns},
                               {"OPDNC", "  DNC", ResultCode::Dnc},
                               {"OPDNF", "  DNF", ResultCode::Dnf},
                               {"OPDSQ", "  DSQ", ResultCode::Dsq},
                               {"OPDND", "  DNE", ResultCode::Dne}};
}  // namespace

NoteOptions::NoteOptions(QWidget* parent) {
    frame_ = new QGroupBox(QStringLiteral("NOTE"), parent);
    frame_->setObjectName(QStringLiteral("Frame1"));
    new QHBoxLayout(frame_);
    for (const NoteOption& o : kOptions) {
        QRadioButton* r = option(frame_, QString::fromLatin1(o.name), QString::fromLatin1(o.caption));
        r->setProperty("ondaraCode", static_cast<int>(o.code));
        options_.append(r);
    }
}

ResultCode NoteOptions::chosen() const {
    for (QRadioButton* r : options_)
        if (r->isChecked()) return static_cast<ResultCode>(r->property("ondaraCode").toInt());
    // No button is checked at the start or after clear().
    return ResultCode::None;
}

void NoteOptions::clear() {
    for (QRadioButton* r : options_) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the change and then restored.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

SailBoxes sailBoxes(QWidget* parent, const QString& nationName, const QString& sailName) {
    SailBoxes b;
    b.nation = lineEdit(parent, nationName, 3);
    b.nation->setText(QStringLiteral("ITA"));
    b.sail = lineEdit(parent, sailName, 6);
    // The row has no parent yet; the caller must add it to a layout, which then takes ownership,
    // as sailRow does.
    auto* row = new QHBoxLayout;
    row->addWidget(b.nation);
    row->addWidget(b.sail);
    row->addStretch();
    b.row = row;
    return b;
}

SailRow sailRow(QWidget* parent, QBoxLayout* col, const QString& caption, const QString& nationName,
                const QString& sailName) {
    SailRow r;
    // The caption and the boxes fill row 0, so callers can add further fields from row 1 on.
    r.grid = new QGridLayout;
    col->addLayout(r.grid);
    r.grid->addWidget(label(parent, QStringLiteral("Label1"), caption), 0, 0);
    const SailBoxes boxes = sailBoxes(parent, nationName, sailName);
    r.nation = boxes.nation;
    r.sail = boxes.sail;
    r.grid->addLayout(boxes.row, 0, 1);
    return r;
}

}  // namespace ondara::ui
