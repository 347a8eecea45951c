#include "app/ColourContrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourContrast, KnownRatios)
{
    const struct {
        Rgb a;
        Rgb b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},
        {{0, 0, 0}, {83, 83, 83}, 2.73},
        {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{10, 20, 30}, {10, 20, 30}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

} // namespace
