// The list menu: the full list on screen (and from there on paper) or the
// blank arrival sheet.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "handicap/handicap_app.h"
#include "handicap/lists/list_texts.h"

namespace ondara::handicap {

class Form7 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form7(HandicapApp& app);

    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void aiut7_Click();

private:
    // The layout the profile names; the handlers are the same in each.
    void buildButtonMenu(const ListTexts& t);
};

}  // namespace ondara::handicap
