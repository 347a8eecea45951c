// Which typed lengths the length dialog accepts, under a German locale (the
// decimal comma must come from the rule, not from the locale).

#include "dialogs/CDlgDynWidth.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(CDlgDynWidth, AcceptsNumbersAboveZeroWithinTheLimits)
{
    testing_support::GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const struct {
        const char* text;
        double minimum;
        bool valid;
        const char* handedOn;
    } cases[] = {
        {"499", 500, false, "499"},  {"500", 500, true, "500"},           {"3000", 500, true, "3000"},
        {"3001", 500, false, "3001"}, {"1234,5", 500, true, "1234.5"},    {"1234.5", 500, true, "1234.5"},
        {"0", 0, false, "0"},         {"-5", -10, false, "-5"},           {"abc", 0, false, "abc"},
        {"", 0, false, ""},           {"700mm", 500, true, "700mm"},      {"inf", 0, false, "inf"},
    };
    for (const auto& c : cases) {
        const CDlgDynWidth::LengthCheck check = CDlgDynWidth::ValidateLength(c.text, c.minimum, 3000.0);
        EXPECT_EQ(check.valid, c.valid) << c.text;
        EXPECT_EQ(check.text, c.handedOn) << c.text;
    }
}

} // namespace
