// Numbers typed into dialogs: decimal comma, atof prefixes, no locale, no
// infinities.

#include "support/UserNumber.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(UserNumber, ReadsCommaOrPointWithAtofPrefixesAndNoInfinities)
{
    testing_support::GermanLocale german; // the comma must not come from the locale
    if (!german.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1234,5", 1234.5}, {"1234.5", 1234.5}, {" 12,5abc", 12.5}, {"-180", -180.0}, {"abc", 0.0},
        {"", 0.0},          {"1,2,3", 1.2},     {"1e20", 1e20},     {"inf", 0.0},     {"-INF", 0.0},
        {"nan", 0.0},       {"1e999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseUserNumber(c.text), c.value) << c.text;
}

TEST(UserNumber, CommasBecomePointsAndNothingElseChanges)
{
    EXPECT_EQ(DecimalCommaToPoint("1,2,3 mm"), "1.2.3 mm");
    EXPECT_EQ(DecimalCommaToPoint("x"), "x");
}

} // namespace
