// The scale text from a language file's format: the denominator in place of
// the number, nothing else of the format obeyed.

#include "view/ScaleText.h"

#include <gtest/gtest.h>

TEST(ScaleText, PutsTheDenominatorInPlaceOfTheNumberOnly)
{
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"Scale 1:%.0lf", "Scale 1:11"},
        {"Maßstab 1:%5.2f", "Maßstab 1:11"},
        {"1:%d (%%)", "1:11 (%)"},
        {"%s 1:%f %n %f", "%s 1:11 %n %f"},  // no string or pointer read, one number only
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleText(c.format, 11), c.text) << c.format;
}
