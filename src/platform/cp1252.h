// Conversion between the archives' Windows-1252 bytes and Qt strings, used
// only where text meets a widget or the printer.
#pragma once

#include <QString>
#include <string>

namespace ondara {

QString fromCp1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string toCp1252(const QString& text);

}  // namespace ondara
