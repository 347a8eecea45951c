// The crop window's rules: what a point grabs, how a drag changes the
// rectangle, where a scroll request leads, and that a copy never reads
// outside the picture.

#include "dialogs/CBitmapCropCtrl.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;
using Mode = CBitmapCropCtrl::DragMode;
using Request = CBitmapCropCtrl::ScrollRequest;

// A Rect is {left, top, right, bottom}. The left and top edges are inside the crop and give Move;
// the right and bottom edges are outside and fall into the 5-pixel ring. Where a ring corner lies
// in both a side band and the top or bottom band, the cases expect the side: (95,45) gives
// LeftEdge, not TopEdge. With a scroll of (100,50), the client point (50,20) becomes (150,70),
// which is inside, while (150,100) becomes (250,150), which is past the ring.
TEST(CBitmapCropCtrl, HitTestGrabsTheRectangleItsEdgesAndTheCornersSideways)
{
    const Rect crop{100, 50, 200, 150};
    struct Case {
        Point client;
        Point scroll;
        Mode mode;
    };
    const Case cases[] = {
        {{100, 50}, {}, Mode::Move},          // left and top edges are inside
        {{199, 149}, {}, Mode::Move},
        {{200, 100}, {}, Mode::RightEdge},    // the right edge is outside
        {{150, 150}, {}, Mode::BottomEdge},
        {{95, 100}, {}, Mode::LeftEdge},
        {{94, 100}, {}, Mode::None},          // past the 5-pixel ring
        {{204, 100}, {}, Mode::RightEdge},
        {{205, 100}, {}, Mode::None},
        {{150, 45}, {}, Mode::TopEdge},
        {{150, 154}, {}, Mode::BottomEdge},
        {{95, 45}, {}, Mode::LeftEdge},       // the four corners of the ring
        {{204, 45}, {}, Mode::RightEdge},
        {{95, 154}, {}, Mode::LeftEdge},
        {{204, 154}, {}, Mode::RightEdge},
        {{0, 0}, {}, Mode::None},
        {{50, 20}, {100, 50}, Mode::Move},    // the scroll position is added
        {{0, 50}, {100, 0}, Mode::Move},
        {{150, 100}, {100, 50}, Mode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBitmapCropCtrl::HitTest(c.client, crop, c.scroll), c.mode)
            << c.client.x << "," << c.client.y << " scrolled " << c.scroll.x << "," << c.scroll.y;
}

// An edge drag uses only its own axis, so "left edge in" ignores dy 99. Each edge stops one pixel
// short of the opposite edge and at the picture border: the left edge moved +500 stops at 200-1 =
// 199, and the right edge moved -400 stops at 100+1 = 101. A move shifts the whole 100x100
// rectangle and is clamped as a whole, so +900,+900 puts it against 640,480.
TEST(CBitmapCropCtrl, DragsKeepOnePixelAndStayOnThePicture)
{
    const platform::Size picture{640, 480};
    const Rect start{100, 50, 200, 150};
    struct Case {
        const char* what;
        Mode mode;
        int dx, dy;
        Rect expected;
    };
    const Case cases[] = {
        {"left edge in", Mode::LeftEdge, 30, 99, {130, 50, 200, 150}},
        {"left edge past the right one", Mode::LeftEdge, 500, 0, {199, 50, 200, 150}},
        {"left edge past the picture", Mode::LeftEdge, -300, 0, {0, 50, 200, 150}},
        {"top edge past the bottom one", Mode::TopEdge, 0, 200, {100, 149, 200, 150}},
        {"top edge past the picture", Mode::TopEdge, 0, -80, {100, 0, 200, 150}},
        {"right edge past the left one", Mode::RightEdge, -400, 0, {100, 50, 101, 150}},
        {"right edge beyond the width", Mode::RightEdge, 900, 0, {100, 50, 640, 150}},
        {"bottom edge beyond the height", Mode::BottomEdge, 0, 900, {100, 50, 200, 480}},
        {"move", Mode::Move, 10, -20, {110, 30, 210, 130}},
        {"move stops at the left and top", Mode::Move, -500, -500, {0, 0, 100, 100}},
        {"move stops at the right and bottom", Mode::Move, 900, 900, {540, 380, 640, 480}},
        {"no mode", Mode::None, 10, 10, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CBitmapCropCtrl::ApplyDrag(c.mode, start, c.dx, c.dy, picture), c.expected);
    }
    // Wider than the picture: the move leaves it sticking out on the left.
    const Rect wide = CBitmapCropCtrl::ApplyDrag(Mode::Move, {-10, 0, 700, 100}, 5, 0, picture);
    // The move would give a right edge of 700-10+5 = 695. Instead it keeps the width of 710 and is
    // pinned with its right edge at 640, so left is 640-710 = -70.
    EXPECT_EQ(wide, (Rect{-70, 0, 640, 100}));
    // CropInside then trims the overhang, leaving just the picture's width.
    EXPECT_EQ(CBitmapCropCtrl::CropInside(wide, picture), (Rect{0, 0, 640, 100}));
}

// A line step is a twentieth of the page: 400/20 = 20, so LineDown from 100 gives 120. Every
// result is clamped to 0..range-page, which is 0..600 here, and to 0 when the range of 300 is
// smaller than the page. Thumb takes the thumb value, so 333 stays 333 while 900 is cut to 600.
TEST(CBitmapCropCtrl, ScrollingMovesByAPageOrATwentiethAndStaysInRange)
{
    struct Case {
        Request request;
        int position, page, range, thumb;
        int expected;
    };
    const Case cases[] = {
        {Request::LineDown, 100, 400, 1000, 0, 120},
        {Request::LineUp, 100, 400, 1000, 0, 80},
        {Request::LineUp, 10, 400, 1000, 0, 0},
        {Request::PageDown, 100, 400, 1000, 0, 500},
        {Request::PageDown, 500, 400, 1000, 0, 600},  // range - page at most
        {Request::PageUp, 300, 400, 1000, 0, 0},
        {Request::Thumb, 0, 400, 1000, 333, 333},
        {Request::Thumb, 0, 400, 1000, 900, 600},
        {Request::Top, 300, 400, 1000, 0, 0},
        {Request::Bottom, 0, 400, 1000, 0, 600},
        {Request::PageDown, 0, 400, 300, 0, 0},      // a picture smaller than the window
        {Request::Bottom, 0, 400, 300, 0, 0},
        {Request::LineDown, 0, 19, 1000, 0, 0},       // a page under 20 pixels has no line
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBitmapCropCtrl::NewScrollPos(c.request, c.position, c.page, c.range, c.thumb), c.expected)
            << static_cast<int>(c.request) << " from " << c.position << " page " << c.page << " range " << c.range;
}

// The crop is intersected with 0,0..picture size: {150,-20,260,70} becomes {150,0,200,70}. A crop
// that starts at the right border (left 200 equals the width), a crop with no width, and any crop
// on an empty picture all give the empty Rect{}.
TEST(CBitmapCropCtrl, TheCropNeverReachesOutsideThePicture)
{
    const platform::Size picture{200, 100};
    struct Case {
        Rect crop, expected;
    };
    const Case cases[] = {
        {{20, 10, 120, 60}, {20, 10, 120, 60}},
        {{150, -20, 260, 70}, {150, 0, 200, 70}},
        {{-50, -50, 500, 500}, {0, 0, 200, 100}},
        {{200, 0, 300, 100}, {}},  // right of the picture: nothing
        {{10, 10, 10, 50}, {}},    // no width
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBitmapCropCtrl::CropInside(c.crop, picture), c.expected);
    EXPECT_EQ(CBitmapCropCtrl::CropInside({0, 0, 10, 10}, {}), Rect{});
}

} // namespace
