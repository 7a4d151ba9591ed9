// Byte-text helpers and the numeric reading of typed or stored text.
// Texts here are 8-bit Windows-1252 bytes held in std::string.
#pragma once

#include <cstdint>
#include <string>

namespace ondara {

// Cuts to n bytes or pads with blanks to n bytes.
std::string padText(const std::string& s, std::size_t n);
std::string trimRight(const std::string& s);
std::string trim(const std::string& s);
// Upper case for ASCII and the Windows-1252 accented letters.
std::string upperText(const std::string& s);

// Leading numeric part of a text: blanks are skipped, the point is the
// decimal separator, reading stops at the first character that cannot
// continue the number; no leading number reads as 0.
double readNumber(const std::string& s);

// Nearest integer, halves to the even one, bounded to the int16 range
// so that no damaged value can overflow a stored field.
std::int16_t roundToInt16(double v);
double roundHalfEven(double v);

// A number as put back into a box: point, at most 15 significant
// digits, no trailing zeros ("1.5", "12", "-0.25").
std::string formatNumber(double v);

// Plain decimal digits of a whole number ("-3", "12").
std::string digits(long long v);

}  // namespace ondara
