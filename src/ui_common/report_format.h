// How reports write numbers, points and times. Every text here is built
// with a point as the decimal separator whatever the machine's locale,
// since the reports and the files for the Internet are read as such.
#pragma once

#include <QDateTime>
#include <string>

namespace ondara::ui {

// Points and totals, format "##0.0#": at least one integer digit, one
// decimal always, the second only when not zero (3 -> "3.0", 10.25 ->
// "10.25"). Rounded to two decimals half away from zero on the exact
// binary value (5.125 -> "5.13"); a value that rounds to zero is "0.0",
// never "-0.0".
std::string pointsFormat(double v);

// Format "###.0": one decimal always, no leading zero before the point
// (642.42 -> "642.4", 0.46 -> ".5", -3028.57 -> "-3028.6").
std::string oneDecimalFormat(double v);

// Format "##": the digits of the whole number, nothing for 0
// (12 -> "12", 2.5 -> "3", 0 -> "").
std::string wholeNumberFormat(double v);

// A time in whole seconds as hours "-" minutes "-" seconds, no leading
// zeros, each part truncated toward zero and carrying its own sign
// (3660 -> "1-1-0", -37800 -> "-10--30-0").
std::string dashTime(long long seconds);

// A number printed as a number: a blank or "-", the digits, one blank
// (3 -> " 3 ", -3 -> "-3 "). A fraction is written with a point and no
// trailing zeros (5.7 -> " 5.7 ").
std::string numberItem(long long v);
std::string numberItem(double v);

enum class RunStampForm {
    Handicap,  // column 4, "DD-MM-YY", "   alle ore  "
    RealTime,  // column 5, "dd-mm-yyyy", "  alle ore  "
};
// The text of the run stamp (without its column).
std::string runStampText(const QDateTime& now, RunStampForm form);
int runStampColumn(RunStampForm form);

}  // namespace ondara::ui
