// The signed angle step of the rotation dialog.

#include "dialogs/CDlgRotate.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// RotateResult takes a direction, a choice and the free text. Choices 0 to 2 give 90, 180 and 270
// degrees, and those ignore the text. Choice 3 parses the text with either decimal separator.
// Direction 0 negates the angle. Text that is not a finite number, and choice -1, give 0, so 1e20
// is accepted but inf and nan are not.
TEST(CDlgRotate, StepIsTheChosenAngleNegatedForLeft)
{
    testing_support::GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const struct {
        int direction;
        int choice;
        const char* freeAngle;
        double step;
    } cases[] = {
        {0, 0, "", -90.0},  {1, 0, "", 90.0},      {0, 1, "", -180.0},      {1, 2, "", 270.0},
        {1, 3, "12,5", 12.5}, {0, 3, "12.5", -12.5}, {1, 3, "x", 0.0},      {1, 3, "1e20", 1e20},
        {1, 3, "inf", 0.0}, {1, 3, "nan", 0.0},    {1, 1, "45", 180.0},     {1, -1, "45", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDlgRotate::RotateResult(c.direction, c.choice, c.freeAngle), c.step)
            << c.direction << " " << c.choice << " " << c.freeAngle;
    // No number turned left is -0.0: still no turn.
    EXPECT_EQ(CDlgRotate::RotateResult(0, 3, "x"), 0.0);
}

} // namespace
