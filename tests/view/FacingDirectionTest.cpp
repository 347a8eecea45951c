// The direction that faces a connection point.

#include "view/FacingDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(FacingDirection, FoldsThenTurnsHalfRound)
{
    const struct {
        double degrees;
        double facing;
    } cases[] = {
        {0, 180}, {90, 270}, {180, 360}, {200, 20}, {270, 90}, {360, 180}, {450, 270}, {-90, 90}, {1e9 + 90, 190},
    };
    // The angle is folded and turned half round: 200 + 180 = 380 folds to 20, and a result of
    // exactly 360 stays 360, as 180 shows.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FacingDirection(c.degrees), c.facing) << c.degrees;
}

} // namespace
