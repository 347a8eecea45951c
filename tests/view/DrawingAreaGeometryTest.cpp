// The drawing-area dialog's arithmetic: an A4 page at 600 dpi scaled into a
// 400 x 400 frame, the largest area, the handles and their clamps, the move
// push-back and the conversion to the stored device units.

#include "view/DrawingAreaGeometry.h"

#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;
using view::DrawingAreaGeometry;
using State = DrawingAreaGeometry::DragState;

namespace {

// A4 at 600 dpi less GTK's default margins, in both orientations.
constexpr view::PageMetrics kPortrait{4661, 6530, 197, 276, 4960, 7016, 150, 150};
constexpr view::PageMetrics kLandscape{6530, 4661, 276, 197, 7016, 4960, 336, 150};
constexpr Rect kFrame{10, 20, 410, 420};

TEST(DrawingAreaGeometry, ThePageIsScaledByItsLongerSideAndCentred)
{
    struct Case {
        const char* name;
        view::PageMetrics metrics;
        int32_t factor;
        Rect page;
    };
    // 6530 / 400 rounded up: 17, a page of 274 x 384 pixels that fits the
    // frame.
    const Case cases[] = {
        {"portrait", kPortrait, 17, Rect{10 + 63, 20 + 8, 10 + 63 + 274, 20 + 8 + 384}},
        {"landscape", kLandscape, 17, Rect{10 + 8, 20 + 63, 10 + 8 + 384, 20 + 63 + 274}},
    };
    for (const Case& c : cases) {
        const DrawingAreaGeometry geometry(c.metrics, kFrame);
        EXPECT_EQ(geometry.Factor(), c.factor) << c.name;
        EXPECT_EQ(geometry.Page(), c.page) << c.name;
        EXPECT_EQ(geometry.PageWidth(), c.page.Width()) << c.name;
    }
}

// Page less 20 mm, less the six footer rows, less 10 mm more; millimetres
// per pixel from whole device units per millimetre.
TEST(DrawingAreaGeometry, TheLargestAreaLeavesMarginAndFooter)
{
    const DrawingAreaGeometry geometry(kPortrait, kFrame);
    const double mmX = (4661 / 197) / 17.0, mmY = (6530 / 276) / 17.0;
    const int32_t line = 90 / 17, row = line + 2 * (line / 6);
    Rect expected = geometry.Page();
    expected.Inflate(static_cast<int32_t>(mmX * -20), static_cast<int32_t>(mmY * -20));
    EXPECT_EQ(geometry.Margin(), expected);
    expected.bottom -= 6 * row;
    EXPECT_EQ(geometry.Body(), expected);
    expected.Inflate(static_cast<int32_t>(mmX * -10), static_cast<int32_t>(mmY * -10));
    EXPECT_EQ(geometry.LargestArea(), expected);
    EXPECT_DOUBLE_EQ(geometry.MillimetreX(), mmX);
}

TEST(DrawingAreaGeometry, NoPageSizeDividesByNothing)
{
    const DrawingAreaGeometry empty(view::PageMetrics{}, kFrame);
    EXPECT_EQ(empty.Factor(), 1);
    EXPECT_EQ(empty.MillimetreX(), 0.0);
    const DrawingAreaGeometry tinyFrame(kPortrait, Rect{});
    EXPECT_EQ(tinyFrame.Factor(), 1);
}

// Stored values come back as preview pixels and go back floored to whole
// multiples of the factor.
TEST(DrawingAreaGeometry, DeviceUnitsRoundTripToMultiplesOfTheFactor)
{
    const DrawingAreaGeometry geometry(kPortrait, kFrame);
    const Rect stored{1000, 1207, 4000, 5015};
    const Rect preview = geometry.ToPreview(stored);
    EXPECT_EQ(preview, (Rect{1000 / 17 + geometry.Page().left, 1207 / 17 + geometry.Page().top,
                              4000 / 17 + geometry.Page().left, 5015 / 17 + geometry.Page().top}));
    EXPECT_EQ(geometry.ToDevice(preview), (Rect{986, 1207, 3995, 5015}));
}

TEST(DrawingAreaGeometry, HitTestFindsTheHandlesFirstThenTheArea)
{
    const Rect area{100, 100, 200, 161};
    struct Case {
        Point p;
        State state;
    };
    const Case cases[] = {
        {{100, 100}, State::kTopLeft},   {{95, 95}, State::kTopLeft},   {{104, 104}, State::kTopLeft},
        {{105, 100}, State::kMove},      {{150, 100}, State::kTop},     {{200, 100}, State::kTopRight},
        {{200, 130}, State::kRight},     {{200, 161}, State::kBottomRight}, {{150, 161}, State::kBottom},
        {{100, 161}, State::kBottomLeft}, {{100, 130}, State::kLeft},   {{150, 130}, State::kMove},
        {{94, 100}, State::kNone},       {{300, 300}, State::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawingAreaGeometry::HitTest(area, c.p), c.state) << c.p.x << "," << c.p.y;
    // Handles of a tiny area overlap: the first in order wins.
    EXPECT_EQ(DrawingAreaGeometry::HitTest(Rect{100, 100, 104, 104}, {102, 102}), State::kTopLeft);
}

TEST(DrawingAreaGeometry, HandleDragsStopAtTheLimitAndShortOfTheOppositeEdge)
{
    const Rect limit{50, 50, 350, 300};
    const Rect area{100, 100, 200, 200};
    struct Case {
        State state;
        Point p;
        Rect result;
    };
    const Case cases[] = {
        {State::kTopLeft, {0, -40}, {50, 50, 200, 200}},        // beyond the limit's corner
        {State::kTopLeft, {120, 130}, {120, 130, 200, 200}},
        {State::kTop, {999, 60}, {100, 60, 200, 200}},          // x plays no part
        {State::kTopRight, {400, 20}, {100, 50, 350, 200}},
        {State::kRight, {260, 0}, {100, 100, 260, 200}},
        {State::kBottomRight, {500, 500}, {100, 100, 350, 300}},
        {State::kBottom, {0, 250}, {100, 100, 200, 250}},
        {State::kBottomLeft, {10, 400}, {50, 100, 200, 300}},
        {State::kLeft, {60, 0}, {60, 100, 200, 200}},
        // Past the opposite edge: the area keeps the minimum size instead of
        // turning inside out.
        {State::kLeft, {300, 150}, {190, 100, 200, 200}},
        {State::kBottom, {150, 20}, {100, 100, 200, 110}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawingAreaGeometry::DragHandle(area, c.state, c.p, limit), c.result) << static_cast<int>(c.state);
}

TEST(DrawingAreaGeometry, AMovedAreaSlidesAlongTheLimitKeepingItsSize)
{
    const Rect limit{50, 50, 350, 300};
    const Rect area{100, 100, 200, 200};
    EXPECT_EQ(DrawingAreaGeometry::MoveArea(area, {120, 90}, limit), (Rect{120, 90, 220, 190}));
    EXPECT_EQ(DrawingAreaGeometry::MoveArea(area, {-500, 120}, limit), (Rect{50, 120, 150, 220}));
    EXPECT_EQ(DrawingAreaGeometry::MoveArea(area, {900, 900}, limit), (Rect{250, 200, 350, 300}));
    // Larger than the limit: it ends on the limit's right and bottom edges.
    EXPECT_EQ(DrawingAreaGeometry::MoveArea(Rect{0, 0, 400, 400}, {70, 70}, limit), (Rect{-50, -100, 350, 300}));
}

} // namespace
