// reale's information window: the text of "info.TXT".
#pragma once

#include <QPlainTextEdit>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form24 : public RealWindow {
    Q_OBJECT
public:
    explicit Form24(RealApp& app);

    // Loads the text HelpFile names, as the help viewer does; a text that
    // is missing or empty gives a message naming it and the window closes.
    void onShown() override;
    void OK24_Click();

private:
    QPlainTextEdit* TXTinfo = nullptr;
};

}  // namespace ondara::realtime
