// Angles folded into 0..360 after a turn.

#include "support/NormaliseAngle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NormaliseAngle, FoldsIntoZeroTo360AndKeeps360)
{
    const struct {
        double angle;
        // Results lie in 0..360. A positive whole number of turns keeps 360 (720 gives 360, and
        // 270 + 90 gives 360). Zero and negative whole turns give 0. For example, -1000 + 3·360 =
        // 80.
        double expected;
    } cases[] = {
        {350.0 + 90.0, 80.0}, {0.0 - 90.0, 270.0}, {270.0 + 90.0, 360.0}, {0.0 - 1000.0, 80.0},
        {720.0, 360.0},       {-360.0, 0.0},       {-720.0, 0.0},         {0.0, 0.0},
        {12.5, 12.5},         {-0.5, 359.5},       {360.5, 0.5},
    };
    for (const auto& c : cases) {
        const double result = NormaliseAngle(c.angle);
        EXPECT_EQ(result, c.expected) << c.angle;
        // -360 and -720 fold to zero, which must come out as +0.0, not -0.0.
        EXPECT_FALSE(std::signbit(result)) << c.angle;
    }
}

TEST(NormaliseAngle, HugeAnglesEndInRangeAtOnce)
{
    // Values far beyond one turn must still come out within 0..360. NaN stays NaN.
    for (const double angle : {1e20, -1e20, 1e300, -1e15 - 0.5}) {
        const double result = NormaliseAngle(angle);
        EXPECT_GE(result, 0.0) << angle;
        EXPECT_LE(result, 360.0) << angle;
    }
    EXPECT_TRUE(std::isnan(NormaliseAngle(NAN)));
}

} // namespace
