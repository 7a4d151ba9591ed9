/*
 * Turns numbers, times and the run stamp into report text. The three fixed formats share
 * roundDecimal, which rounds on decimal digits instead of in floating point and returns sign,
 * whole part and fraction as separate pieces; each format then decides which pieces to write.
 * Number items and times skip that rounding.
 */
#include "ui_common/report_format.h"

#include <charconv>
#include <cmath>

#include "archive/text.h"

namespace ondara::ui {

namespace {

struct Rounded {
    bool negative = false;
    std::string whole;     // integer digits, "0" when none
    std::string fraction;  // exactly `decimals` digits
};

// Rounds |v| to `decimals` places, half away from zero, on the exact
// decimal expansion of the double: to_chars in fixed form with enough
// digits is exact and ignores the locale.
Rounded roundDecimal(double v, int decimals) {
    Rounded r;
    // NaN and the infinities are written as zero.
    if (!std::isfinite(v)) v = 0;
    r.negative = std::signbit(v);
    double a = std::fabs(v);
    // Large enough for any double: at most 309 digits before the point, the point and 80 after it
    // make 390.
    char buf[512];
    // 80 places hold every digit that can reach the rounding position
    // for the magnitudes points and times take.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 80);
    std::string s(buf, res.ptr);
    std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // Keeps one digit beyond those wanted, and that digit alone decides the rounding. 1.005 is
    // stored slightly below its written value, so its third decimal is 4 and two places give 1.00.
    frac.resize(static_cast<std::size_t>(decimals) + 1, '0');
    bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = whole + frac.substr(0, static_cast<std::size_t>(decimals));
    // The carry runs through whole part and fraction together: 99.96 to one place gives the digits
    // 999, which turn to 000, gain a leading 1 and split again into 100 and 0.
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    r.whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    r.fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    std::size_t nz = r.whole.find_first_not_of('0');
    r.whole = nz == std::string::npos ? std::string("0") : r.whole.substr(nz);
    // -0.004 to two places leaves only zeros, so its sign goes too.
    if (r.whole == "0" && r.fraction.find_first_not_of('0') == std::string::npos) r.negative = false;
    return r;
}

}  // namespace

std::string pointsFormat(double v) {
    Rounded r = roundDecimal(v, 2);
    std::string out = r.negative ? "-" : "";
    out += r.whole + "." + r.fraction.substr(0, 1);
    if (r.fraction[1] != '0') out += r.fraction[1];
    return out;
}

std::string oneDecimalFormat(double v) {
    Rounded r = roundDecimal(v, 1);
    std::string out = r.negative ? "-" : "";
    if (r.whole != "0") out += r.whole;
    return out + "." + r.fraction;
}

std::string wholeNumberFormat(double v) {
    Rounded r = roundDecimal(v, 0);
    if (r.whole == "0") return std::string();
    return (r.negative ? "-" : "") + r.whole;
}

// C++ division truncates toward zero, so the remainders keep the sign of t: -3725 gives -1, -2 and
// -5, written "-1--2--5".
std::string dashTime(long long t) {
    long long hours = t / 3600;
    long long minutes = (t - 3600 * hours) / 60;
    long long seconds = t - 3600 * hours - 60 * minutes;
    return digits(hours) + "-" + digits(minutes) + "-" + digits(seconds);
}

std::string numberItem(long long v) { return (v < 0 ? "" : " ") + digits(v) + " "; }

std::string numberItem(double v) {
    std::string s = formatNumber(v);
    // Looks at the written text, not at v, so the leading blank gives way exactly when a minus
    // sign is there.
    if (!s.empty() && s[0] == '-') return s + " ";
    return " " + s + " ";
}

std::string runStampText(const QDateTime& now, RunStampForm form) {
    const bool real = form == RunStampForm::RealTime;
    QString date = now.date().toString(real ? QStringLiteral("dd-MM-yyyy") : QStringLiteral("dd-MM-yy"));
    QString time = now.time().toString(QStringLiteral("hh:mm"));
    return "Elaborazione del  " + date.toStdString() + (real ? "  alle ore  " : "   alle ore  ") +
           time.toStdString();
}

int runStampColumn(RunStampForm form) { return form == RunStampForm::RealTime ? 5 : 4; }

}  // namespace ondara::ui
