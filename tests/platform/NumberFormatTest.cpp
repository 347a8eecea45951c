/*
 * Tests the locale-independent number helpers: FormatDouble, FormatInt and FormatText,
 * ParseDouble, ParseInt and SaturatingToInt. ExpectCFormatting runs once normally and once under
 * GermanLocale, where the process's decimal point is ','. A helper that followed the process
 * locale would fail the second run.
 */
#include "platform/NumberFormat.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

using testing_support::GermanLocale;

void ExpectCFormatting()
{
    EXPECT_EQ(FormatDouble("%.2lf", 3.14159), "3.14");
    // 3.6 rounds up to 4.
    EXPECT_EQ(FormatDouble("%.0lf", 3.6), "4");
    EXPECT_EQ(FormatDouble("%g", -2.5), "-2.5");
    EXPECT_EQ(FormatDouble("%10.3f", 1234.5), "  1234.500");
    EXPECT_EQ(FormatInt("%ld", -42), "-42"); // the program's "long" is an int
    EXPECT_EQ(FormatInt("%lld", -42), "-42");
    // "%%" gives a literal '%'. In "%6.3li", precision 3 pads -7 to "-007", and width 6
    // right-aligns it as "  -007".
    EXPECT_EQ(FormatInt("100%% %6.3li;", -7), "100%   -007;");
    EXPECT_EQ(FormatInt("%05d", 42), "00042");
    EXPECT_EQ(FormatInt("%d", 1234567), "1234567"); // no thousands grouping
    // 0.25 is exact in binary, and the tie rounds to the even digit, giving "0.2".
    EXPECT_EQ(FormatText("%s;%.1f;%d", "a", 0.25, 7), "a;0.2;7");

    EXPECT_EQ(ParseDouble("3.5"), 3.5);
    // Only '.' is a decimal point; the comma ends the number at 3.
    EXPECT_EQ(ParseDouble("3,5"), 3.0);
    // Leading spaces are skipped, the exponent is read, and trailing text is ignored.
    EXPECT_EQ(ParseDouble("  -1.25e2xyz"), -125.0);
    EXPECT_EQ(ParseDouble(""), 0.0);
    EXPECT_EQ(ParseDouble("abc"), 0.0);
    // A view that is not terminated after its number.
    EXPECT_EQ(ParseDouble(std::string_view("2.75123", 4)), 2.75);
}

TEST(NumberFormat, UsesCConventions)
{
    ExpectCFormatting();
}

TEST(NumberFormat, UsesCConventionsUnderAGermanLocale)
{
    GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the trap is armed
    ExpectCFormatting();
}

TEST(NumberFormat, ResetNumericLocaleBringsBackTheDecimalPoint)
{
    GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // Called while the German locale is active; afterwards the decimal point is '.' again.
    ResetNumericLocale();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

TEST(NumberFormat, LongResultsAreComplete)
{
    const std::string longText(1000, 'x');
    EXPECT_EQ(FormatText("<%s>%d", longText.c_str(), 5), "<" + longText + ">5");
    // "1." followed by 300 zeros makes 302 characters.
    EXPECT_EQ(FormatDouble("%.300f", 1.0).size(), 302u);
}

TEST(NumberFormat, ParseIntFollowsAtoiAndSaturates)
{
    // Out-of-range values clamp to INT_MAX or INT_MIN rather than wrap. "- 5" gives 0 because
    // digits must follow the sign at once, and "3.9" stops at the point.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  -12abc", -12},
        {"\t+7", 7},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"3.9", 3},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.expected) << c.text;
}

TEST(NumberFormat, SaturatingToInt)
{
    const double inf = std::numeric_limits<double>::infinity();
    // NaN gives 0, other values truncate toward zero (-0.5 gives 0, -2.9 gives -2), and anything
    // beyond the int range, such as 2147483647.9, clamps.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {std::nan(""), 0},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {2147483647.9, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.5, INT_MIN},
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingToInt(c.value), c.expected) << c.value;
}

} // namespace
