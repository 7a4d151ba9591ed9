// HelpTextPrint: prints a help text at column 8, 39 lines a page, with the
// print font at size + 3, under the print banner Form20.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace ondara::ui {

// Lines are Windows-1252 bytes; each is cut to its first 100 characters.
// Pages after the first begin with two empty lines. False (after the
// printer's message) when no print job could start.
bool helpTextPrint(platform::Platform& platform, const std::vector<std::string>& lines,
                   const platform::FontChoice& printFont, const QString& bannerCaption,
                   const QString& documentName);

}  // namespace ondara::ui
