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
        case ListTexts::MenuLayout::Buttons:
        case ListTexts::MenuLayout::LabelEntries: buildButtonMenu(t); break;
    }
}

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
         ui::button(this, QStringLiteral("SSCommand1"), QStringLiteral("1"), this, &Form7::SSCommand1_Click)},
        {ui::label(this, QStringLiteral("Label2"), t.menuLabel2),
         ui::button(this, QStringLiteral("SSCommand2"), QStringLiteral("2"), this, &Form7::SSCommand2_Click)},
    };
    int row = 0;
    for (const auto& [label, button] : rows) {
        label->setFont(big);
        button->setFont(big);
        button->setFixedWidth(48);
        grid->addWidget(button, row, 0);
        grid->addWidget(label, row++, 1);
    }
    QPushButton* exit =
        ui::button(this, QStringLiteral("SSCommand3"), QStringLiteral("ESCI"), this, &Form7::SSCommand3_Click);
    outer->addSpacing(8);
    outer->addWidget(exit, 0, Qt::AlignHCenter);
}

void Form7::SSCommand1_Click() {
    close();
    app().state().RecPos = 2;
    if (auto* list = qobject_cast<Form6*>(app().showWindow(QStringLiteral("Form6")))) list->firstPageFromMenu();
}

void Form7::SSCommand2_Click() {
    close();
    arrivalSheetPrint(app());
}

void Form7::SSCommand3_Click() { close(); }

void Form7::aiut7_Click() { app().mostraGuida(app().profile().lists.menuHelp); }

}  // namespace ondara::handicap
