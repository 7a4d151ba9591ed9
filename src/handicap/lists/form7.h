// The list menu: the full list on screen (and from there on paper) or the
// blank arrival sheet.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "handicap/handicap_app.h"
#include "handicap/lists/list_texts.h"
#include "ui_common/menu_label.h"

namespace ondara::handicap {

class Form7 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form7(HandicapApp& app);

    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void aiut7_Click();

    // The label menu: the entry under the mouse is highlighted, the
    // window's background highlights none.
    void Label1_MouseMove();
    void Label2_MouseMove();
    void Label3_MouseMove();
    void Form_MouseMove();

private:
    // The layout the profile names; the handlers are the same in each.
    void buildButtonMenu(const ListTexts& t);
    void buildLabelMenu(const ListTexts& t);
    void hoverEntry(int n);

    ui::HoverGroup* hover_ = nullptr;  // the label menu only
    QList<ui::MenuLabel*> entries_;
};

}  // namespace ondara::handicap
