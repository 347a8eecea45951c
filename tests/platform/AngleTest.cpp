// Angles folded into a full turn, facing directions and conversions.

#include "platform/Angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Results land in [0, 360]: positive whole turns keep 360 (720 gives 360), negative ones give 0,
// and -1000 plus three turns gives 80.
TEST(NormaliseAngle, FoldsIntoZeroTo360AndKeeps360)
{
    const struct {
        double angle;
        double expected;
    } cases[] = {
        {350.0 + 90.0, 80.0}, {0.0 - 90.0, 270.0}, {270.0 + 90.0, 360.0}, {0.0 - 1000.0, 80.0},
        {720.0, 360.0},       {-360.0, 0.0},       {-720.0, 0.0},         {0.0, 0.0},
        {12.5, 12.5},         {-0.5, 359.5},       {360.5, 0.5},
    };
    for (const auto& c : cases) {
        const double result = NormaliseAngle(c.angle);
        EXPECT_EQ(result, c.expected) << c.angle;
        // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked on its own.
        EXPECT_FALSE(std::signbit(result)) << c.angle;
    }
}

// Only the range is asked for, since at 1e20 adjacent doubles lie further apart than a whole turn.
TEST(NormaliseAngle, HugeAnglesEndInRangeAtOnce)
{
    for (const double angle : {1e20, -1e20, 1e300, -1e15 - 0.5}) {
        const double result = NormaliseAngle(angle);
        EXPECT_GE(result, 0.0) << angle;
        EXPECT_LE(result, 360.0) << angle;
    }
    EXPECT_TRUE(std::isnan(NormaliseAngle(NAN)));
}

// Half a turn is added after folding, and a sum past 360 folds again: 200 gives 20, 180 gives 360,
// and 1e9 + 90 folds to 10, then gives 190.
TEST(FacingDirection, FoldsThenTurnsHalfRound)
{
    const struct {
        double degrees;
        double facing;
    } cases[] = {
        {0, 180}, {90, 270}, {180, 360}, {200, 20}, {270, 90}, {360, 180}, {450, 270}, {-90, 90}, {1e9 + 90, 190},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FacingDirection(c.degrees), c.facing) << c.degrees;
}

TEST(Angle, NonFiniteAnglesFoldToNaN)
{
    for (const double angle : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(NormaliseAngle(angle))) << angle;
        EXPECT_TRUE(std::isnan(FacingDirection(angle))) << angle;
    }
}

TEST(Angle, ConversionsUseTheProgramsPi)
{
    // The short pi decides truncations at pixel edges; M_PI would move them.
    EXPECT_EQ(platform::kPi, 3.1415926535);
    // Exact equality, not EXPECT_DOUBLE_EQ: both conversions must go through kPi bit for bit.
    EXPECT_EQ(platform::Radians(180.0), platform::kPi);
    EXPECT_EQ(platform::Degrees(platform::kPi), 180.0);
}

} // namespace
