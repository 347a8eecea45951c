// The view's two painting maps and the client-to-drawing conversion.

#include "view/ViewCoords.h"

#include "tests/catalog/SymbolFixtures.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::Point;

// At zoom 2 with an odd scroll position the maps land one pixel apart:
// objects subtract whole drawing units (trunc(101 / 2) = 50) before zooming,
// markers subtract the pixels after it.
TEST(ViewCoords, ObjectsAndMarkersUseTheirOwnMap)
{
    const ViewCoords coords{2.0, 101, 101};
    EXPECT_EQ(coords.ScrollInDrawing(), (Point{50, 50}));
    EXPECT_EQ(coords.Painted(100, 100), (Point{100, 100}));
    EXPECT_EQ(coords.Marker(100, 100), (Point{99, 99}));
    EXPECT_DOUBLE_EQ(coords.ClientX(100), 99.0);
    EXPECT_DOUBLE_EQ(coords.ClientY(100.25), 99.5);

    const ViewCoords fractional{0.3, 100, 0};
    EXPECT_EQ(fractional.Painted(1000, 1000), (Point{200, 300})); // trunc(0.3 * (1000 - 333))
    EXPECT_EQ(fractional.Marker(1000, 1000), (Point{200, 300}));
}

TEST(ViewCoords, ClientPointsTruncateTowardZero)
{
    const ViewCoords coords{0.3, 720, 738};
    EXPECT_EQ(coords.ClientToDrawing({0, 0}), (Point{2400, 2460}));
    EXPECT_EQ(coords.ClientToDrawing({1, 2}), (Point{2403, 2466}));
    EXPECT_EQ((ViewCoords{2.0, 0, 0}.ClientToDrawing({-3, 3})), (Point{-1, 1}));
}

// Zoom has no limit; the pixels saturate instead of overflowing.
TEST(ViewCoords, AHugeZoomSaturates)
{
    const ViewCoords coords{1e12, INT32_MAX, 0};
    EXPECT_EQ(coords.Painted(5000, -5000), (Point{INT32_MAX, INT32_MIN}));
    EXPECT_EQ(coords.Marker(5000, -5000), (Point{0, INT32_MIN}));
    EXPECT_EQ((ViewCoords{0.0, 10, 10}.ClientToDrawing({5, -20})), (Point{INT32_MAX, INT32_MIN}));
}

} // namespace
