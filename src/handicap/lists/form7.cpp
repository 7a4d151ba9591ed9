/*
 * Builds the list menu in the layout the profile names and runs its three entries. Both layouts
 * connect their controls to the same handlers, so an entry acts alike whether it is a button or a
 * label. The first two handlers close the menu before they show the screen list or print the
 * arrival sheet. hover_ and entries_ serve the highlighting and are filled by the label layout
 * alone.
 */
#include "handicap/lists/form7.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "handicap/lists/form6.h"
#include "handicap/lists/participant_list.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form7::Form7(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form7")) {
    const ListTexts& t = app.profile().lists;
    setWindowTitle(t.menuCaption);
    switch (t.menuLayout) {
        case ListTexts::MenuLayout::Buttons: buildButtonMenu(t); break;
        case ListTexts::MenuLayout::LabelEntries: buildLabelMenu(t); break;
    }
}

// The labels here are plain captions; only the numbered buttons and the exit button are connected.
void Form7::buildButtonMenu(const ListTexts& t) {
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut7"), &Form7::aiut7_Click, QStringLiteral("&Aiuto ")));
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    QFont big = font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    const std::pair<QLabel*, QPushButton*> rows[] = {
        {ui::label(this, QStringLiteral("Label1"), t.menuLabel1),
         ui::button(this, t.menuEntryName(1), QStringLiteral("1"), this, &Form7::SSCommand1_Click)},
        {ui::label(this, QStringLiteral("Label2"), t.menuLabel2),
         ui::button(this, t.menuEntryName(2), QStringLiteral("2"), this, &Form7::SSCommand2_Click)},
    };
    int row = 0;
    for (const auto& [label, button] : rows) {
        label->setFont(big);
        button->setFont(big);
        button->setFixedWidth(48);
        grid->addWidget(button, row, 0);
        // The row is counted up here, after the button has been placed, so a button and its
        // caption share one row.
        grid->addWidget(label, row++, 1);
    }
    QPushButton* exit = ui::button(this, t.menuEntryName(3), t.menuExitLabel, this, &Form7::SSCommand3_Click);
    outer->addSpacing(8);
    outer->addWidget(exit, 0, Qt::AlignHCenter);
}

void Form7::buildLabelMenu(const ListTexts& t) {
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut7"), &Form7::aiut7_Click, QStringLiteral("&Aiuto ")));
    outer->setSpacing(10);
    outer->setContentsMargins(24, 16, 24, 16);
    // Must exist before the loop below, which adds each label to it.
    hover_ = new ui::HoverGroup(this);
    hover_->useColours(QPalette::Window, t.menuHoverOn, t.menuHoverOff);
    hover_->addBackground(this);
    QFont big = font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    using Handler = void (Form7::*)();
    // The order gives the entry numbers: the first becomes Label1 and entries_[0], the third
    // Label3 and entries_[2]. hoverEntry() relies on the same order.
    const std::pair<QString, Handler> entries[] = {{t.menuLabel1, &Form7::SSCommand1_Click},
                                                   {t.menuLabel2, &Form7::SSCommand2_Click},
                                                   {t.menuExitLabel, &Form7::SSCommand3_Click}};
    int n = 0;
    for (const auto& [caption, handler] : entries) {
        auto* l = new ui::MenuLabel(t.menuEntryName(++n), caption, this);
        l->setFont(big);
        // Single-line border at all times; the hover changes the colour.
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setMinimumHeight(l->sizeHint().height() + 12);
        connect(l, &ui::MenuLabel::clicked, this, handler);
        hover_->add(l);
        entries_.append(l);
        outer->addWidget(l);
    }
    resize(380, sizeHint().height());
}

// n counts from 1, so 2 highlights entries_[1]. With 0 or a number past the last entry no label is
// highlighted, and in the button layout, where hover_ stays null, the call does nothing.
void Form7::hoverEntry(int n) {
    if (hover_) hover_->highlight(n > 0 && n <= entries_.size() ? entries_[n - 1] : nullptr);
}

void Form7::Label1_MouseMove() { hoverEntry(1); }
void Form7::Label2_MouseMove() { hoverEntry(2); }
void Form7::Label3_MouseMove() { hoverEntry(3); }
void Form7::Form_MouseMove() { hoverEntry(0); }

void Form7::SSCommand1_Click() {
    close();
    app().state().RecPos = 2;
    // Form6 may still hold a page and a cursor from earlier use, so it is told to start afresh
    // instead of merely being shown. The cast gives null when no Form6 comes back, and then
    // nothing is drawn.
    if (auto* list = qobject_cast<Form6*>(app().showWindow(QStringLiteral("Form6")))) list->firstPageFromMenu();
}

// The menu is closed before the print job begins and is not shown again here, whatever the print
// returns.
void Form7::SSCommand2_Click() {
    close();
    arrivalSheetPrint(app());
}

void Form7::SSCommand3_Click() { close(); }

void Form7::aiut7_Click() { app().mostraGuida(app().profile().lists.menuHelp); }

}  // namespace ondara::handicap
