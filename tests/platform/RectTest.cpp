// Rectangles with the drawing code's rules: Windows' union, and offsets
// that saturate instead of overflowing.

#include "platform/Rect.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(Rect, UnionIgnoresEmptyRectangles)
{
    struct Case {
        Rect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, -5, 20, 8}, {0, -5, 20, 10}},
        {{}, {}, {}},
        {{100, 500, 900, 500}, {499, 399, 501, 401}, {499, 399, 501, 401}},  // a flat, b kept
        {{3, 3, 1, 9}, {2990, 2990, 3010, 3010}, {2990, 2990, 3010, 3010}},   // inverted counts as empty
        {{7, 7, 7, 7}, {1, 1, 1, 5}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::UnionRect(c.a, c.b), c.expected);
        EXPECT_EQ(platform::UnionRect(c.b, c.a), c.expected);
    }
}

TEST(Rect, IntersectionIsEmptyWhenNoPixelIsShared)
{
    struct Case {
        Rect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, -5, 20, 8}, {5, 0, 10, 8}},
        {{-40, -40, 900, 700}, {0, 0, 640, 480}, {0, 0, 640, 480}},  // a band larger than the picture
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}},                        // edges touch: the right edge is outside
        {{700, 500, 800, 600}, {0, 0, 640, 480}, {}},
        {{3, 3, 1, 9}, {0, 0, 10, 10}, {}},                           // inverted
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IntersectRect(c.a, c.b), c.expected);
        EXPECT_EQ(platform::IntersectRect(c.b, c.a), c.expected);
    }
}

TEST(Rect, OffsetAndInflateSaturate)
{
    Rect r{-2500, -2500, 2500, 2500};
    r.Inflate(-25, -25);
    EXPECT_EQ(r, (Rect{-2475, -2475, 2475, 2475}));
    r.Offset(10, -10);
    EXPECT_EQ(r, (Rect{-2465, -2485, 2485, 2465}));

    Rect far{INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX};
    far.Inflate(2500, 2500);
    EXPECT_EQ(far, (Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));
    far.Offset(INT32_MIN, INT32_MAX);
    EXPECT_EQ(far, (Rect{INT32_MIN, -1, -1, INT32_MAX}));
    Rect shrink{0, 0, 1, 1};
    shrink.Inflate(INT32_MIN, INT32_MIN);  // the most negative amount: -INT32_MIN does not fit
    EXPECT_EQ(shrink, (Rect{INT32_MAX, INT32_MAX, INT32_MIN + 1, INT32_MIN + 1}));
}

} // namespace
