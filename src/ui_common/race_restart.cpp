/*
 * Builds the warning with the race number in it and turns the answer into a bool: an explicit Yes
 * gives true, every other answer gives false.
 */
#include "ui_common/race_restart.h"

namespace ondara::ui {

bool confirmRaceRestart(platform::Platform& platform, int race) {
    const QString text = QStringLiteral("ATTENZIONE: la regata n. ") + QString::number(race) +
                         QStringLiteral(" e' gia' stata immessa.\nSe continui, tutti gli arrivi gia' "
                                        "memorizzati per questa regata saranno cancellati.\nContinuare?");
    return platform.ask(text, platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No) ==
           platform::Answer::Yes;
}

}  // namespace ondara::ui
