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

// A background the label does not read on moves away from the label, just
// far enough; one it reads on stays.
TEST(ColourContrast, ReadableBackground)
{
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const struct {
        Rgb label;
        Rgb background;
        bool kept;
    } cases[] = {
        {white, {255, 200, 90}, false}, // light orange under a white label
        {white, {120, 120, 120}, false},
        {black, {83, 83, 83}, false},
        {black, {255, 223, 114}, true},
        {white, {48, 48, 48}, true},
        {black, white, true},
    };
    for (const auto& c : cases) {
        const Rgb moved = ReadableBackground(c.label, c.background);
        EXPECT_GE(ContrastRatio(c.label, moved), kReadableContrast);
        const bool kept =
            moved.red == c.background.red && moved.green == c.background.green && moved.blue == c.background.blue;
        EXPECT_EQ(kept, c.kept);
        if (!kept) {
            // Towards black under a light label, towards white under a dark one,
            // and no further than needed.
            const bool darker = moved.red <= c.background.red && moved.green <= c.background.green &&
                                moved.blue <= c.background.blue;
            EXPECT_EQ(darker, c.label.red == 255);
            EXPECT_LT(ContrastRatio(c.label, moved), kReadableContrast + 1.0);
        }
    }
}

} // namespace
