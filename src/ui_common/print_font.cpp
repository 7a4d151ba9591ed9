/*
 * Passes the font dialog's answer on to the caller, writing the reference parameter only when the
 * dialog returned a value.
 */
#include "ui_common/print_font.h"

namespace ondara::ui {

bool scegliCaratteriStampa(platform::Platform& platform, const QString& title, const platform::FontChoice& initial,
                           platform::FontChoice& printFont) {
    std::optional<platform::FontChoice> chosen = platform.fontDialog(title, initial);
    if (!chosen) return false;
    printFont = *chosen;
    return true;
}

}  // namespace ondara::ui
