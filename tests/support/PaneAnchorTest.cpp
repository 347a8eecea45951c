/*
 * Tests PaneAnchor::FromPercent, which stores move and stretch shares in per cent together with a
 * starting rectangle, and PlaceAnchor, which applies a size change dx, dy to that rectangle. Each
 * share of the change is truncated toward zero. The move share shifts both edges, and the stretch
 * share is added to the right or bottom edge. The stretched flag is set whenever a stretch share
 * is nonzero, even when truncation leaves the size unchanged.
 */
#include "support/PaneAnchor.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(PaneAnchorTest, MovesAndStretchesByTruncatedShares)
{
    const Rect start{10, 20, 109, 70};  // 99 wide
    const struct {
        // Rect is left, top, right, bottom. For example, move 50 and stretch 50 with dx 3
        // truncates 1.5 to 1 for each share: left 10 becomes 11, and right 109 becomes 110 and
        // then 111.
        double mx, my, sx, sy;  // per cent
        int32_t dx, dy;
        Rect expected;
        bool stretched;
    } cases[] = {
        {0, 0, 1, 0, 100, 0, {10, 20, 110, 70}, true},       // 1 % of 100: right edge +1
        {0, 0, 99, 0, -1, 0, {10, 20, 109, 70}, true},       // -0.99 truncates to 0: width kept
        {0, 0, 0, 0, 300, 300, {10, 20, 109, 70}, false},    // nothing registered: stays
        {100, 100, 0, 0, 30, -15, {40, 5, 139, 55}, false},  // moves only
        {0, 100, 100, 0, -40, -10, {10, 10, 69, 60}, true},  // moves up, shrinks
        {0, 0, 100, 100, -7, -3, {10, 20, 102, 67}, true},
        {50, 0, 50, 0, 3, 0, {11, 20, 111, 70}, true},       // 1.5 truncates to 1 on both edges
        {50, 0, 0, 0, -3, 0, {9, 20, 108, 70}, false},       // -1.5 truncates toward zero to -1
    };
    for (const auto& c : cases) {
        const PaneAnchor anchor = PaneAnchor::FromPercent(c.mx, c.my, c.sx, c.sy, start);
        const PanePlacement placed = PlaceAnchor(anchor, c.dx, c.dy);
        EXPECT_EQ(placed.rect, c.expected) << c.mx << "/" << c.my << "/" << c.sx << "/" << c.sy << " d " << c.dx
                                           << "," << c.dy;
        EXPECT_EQ(placed.stretched, c.stretched);
    }
}

TEST(PaneAnchorTest, EveryResizeStartsFromTheRegisteredRectangle)
{
    const PaneAnchor anchor = PaneAnchor::FromPercent(33, 0, 67, 100, {0, 0, 50, 50});
    const Rect first = PlaceAnchor(anchor, 17, 9).rect;
    // A placement with another change in between must not shift the next one: each call starts
    // again from the stored rectangle.
    PlaceAnchor(anchor, -23, 41);
    EXPECT_EQ(PlaceAnchor(anchor, 17, 9).rect, first);
}

} // namespace
