/*
 * Checks the number, time and run stamp texts used in reports. Most tests run tables of values
 * through one formatter and compare exact strings, since blanks, signs and dropped zeros are part
 * of the format. One test repeats the points table while CommaLocale has switched the process to a
 * decimal comma, to show that the output does not follow the machine's settings.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <locale>

#include "ui_common/report_format.h"

using namespace ondara::ui;

namespace {

// With this facet a C++ stream writes 1234.5 as "1.234,5", so a formatter that relies on the
// global locale fails the table.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A machine whose number format uses the comma: the C++ global locale,
// the C locale when an Italian one is installed, and Qt's default.
class CommaLocale {
public:
    CommaLocale() : oldCpp_(std::locale()), oldQt_(QLocale()) {
        const char* c = std::setlocale(LC_NUMERIC, nullptr);
        // Copied into a string, because later setlocale calls may overwrite the buffer behind the
        // pointer.
        oldC_ = c ? c : "C";
        // The first installed name wins. If none is installed the C locale stays as it was, and
        // the other two settings still test the comma.
        for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (std::setlocale(LC_NUMERIC, name)) break;
        // The locale takes ownership of the facet. Having no name, this locale leaves the C locale
        // set above untouched.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Puts all three settings back, as they are process-wide and would otherwise reach later
    // tests.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, oldC_.c_str());
        std::locale::global(oldCpp_);
        QLocale::setDefault(oldQt_);
    }

private:
    std::locale oldCpp_;
    QLocale oldQt_;
    std::string oldC_;
};

struct PointsCase {
    double value;
    const char* text;
};

const PointsCase kPoints[] = {
    {0, "0.0"},        {3, "3.0"},          {4, "4.0"},          {5.7, "5.7"},        {8.55, "8.55"},
    {10.25, "10.25"},  {11.7, "11.7"},      {-1, "-1.0"},        {1234.5, "1234.5"},  {5.125, "5.13"},
    {15.375, "15.38"}, {-0.001, "0.0"},     {-0.0, "0.0"},       {-5.125, "-5.13"},   {0.004999, "0.0"},
    {0.005, "0.01"},   {9.995, "9.99"},     {9.9951, "10.0"},    {99.996, "100.0"},   {2.1, "2.1"},
    {123456789.125, "123456789.13"},
};

}  // namespace

TEST(PointsFormat, TableOfValues) {
    // 9.995 lies just below the half in binary, so it rounds down.
    for (const auto& c : kPoints) EXPECT_EQ(pointsFormat(c.value), c.text) << c.value;
}

TEST(PointsFormat, PointAndSameDigitsUnderACommaLocale) {
    CommaLocale comma;
    for (const auto& c : kPoints) EXPECT_EQ(pointsFormat(c.value), c.text) << c.value;
    EXPECT_EQ(oneDecimalFormat(642.42), "642.4");
    EXPECT_EQ(numberItem(5.7), " 5.7 ");
}

// Hours do not wrap at 24: 90061 s is 25-1-1. Each part has its own sign, so -37800 s is -10 h and
// -30 min, written "-10--30-0".
TEST(DashTime, PartsTruncatedTowardZeroWithTheirSigns) {
    struct Case {
        long long t;
        const char* text;
    } cases[] = {
        {3660, "1-1-0"},      {-37800, "-10--30-0"}, {86399, "23-59-59"}, {0, "0-0-0"},
        {59, "0-0-59"},       {-59, "0-0--59"},      {-3661, "-1--1--1"}, {7777777, "2160-29-37"},
        {90061, "25-1-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(dashTime(c.t), c.text) << c.t;
}

TEST(NumberFormats, OneDecimalAndWholeNumber) {
    // "###.0": the ratings' equivalent figures.
    EXPECT_EQ(oneDecimalFormat(5300 / (1.000 * 10 - 1.75)), "642.4");
    EXPECT_EQ(oneDecimalFormat(5300 / (0.965 * 10 - 1.75)), "670.9");
    EXPECT_EQ(oneDecimalFormat(5300 / (1.9 * 10 - 1.75)), "307.2");
    // 5300 / -1.75 is -3028.57, so a negative divisor still gives a normal figure.
    EXPECT_EQ(oneDecimalFormat(5300 / (0 * 10 - 1.75)), "-3028.6");
    EXPECT_EQ(oneDecimalFormat(12), "12.0");
    // No zero is written before the point, unlike in pointsFormat.
    EXPECT_EQ(oneDecimalFormat(0.46), ".5");
    EXPECT_EQ(oneDecimalFormat(0), ".0");
    EXPECT_EQ(oneDecimalFormat(-0.04), ".0");
    EXPECT_EQ(oneDecimalFormat(9.96), "10.0");
    // "##": nothing for 0.
    EXPECT_EQ(wholeNumberFormat(0), "");
    EXPECT_EQ(wholeNumberFormat(0.4), "");
    EXPECT_EQ(wholeNumberFormat(12), "12");
    EXPECT_EQ(wholeNumberFormat(2.5), "3");
    EXPECT_EQ(wholeNumberFormat(100), "100");
    EXPECT_EQ(wholeNumberFormat(-5), "-5");
}

// A blank takes the place of the sign for zero and positive numbers, and a blank follows the
// number in all cases. A double with a whole value shows no decimals.
TEST(NumberFormats, NumberPrintedAsNumber) {
    EXPECT_EQ(numberItem(3LL), " 3 ");
    EXPECT_EQ(numberItem(-3LL), "-3 ");
    EXPECT_EQ(numberItem(0LL), " 0 ");
    EXPECT_EQ(numberItem(12LL), " 12 ");
    EXPECT_EQ(numberItem(5.7), " 5.7 ");
    EXPECT_EQ(numberItem(-0.25), "-0.25 ");
    EXPECT_EQ(numberItem(4.0), " 4 ");
}

TEST(RunStamp, BothForms) {
    // The 59 seconds show that the time is cut to the minute, not rounded up to 09:06.
    QDateTime t(QDate(2026, 5, 7), QTime(9, 5, 59));
    EXPECT_EQ(runStampText(t, RunStampForm::Handicap), "Elaborazione del  07-05-26   alle ore  09:05");
    EXPECT_EQ(runStampText(t, RunStampForm::RealTime), "Elaborazione del  07-05-2026  alle ore  09:05");
    EXPECT_EQ(runStampColumn(RunStampForm::Handicap), 4);
    EXPECT_EQ(runStampColumn(RunStampForm::RealTime), 5);
}
