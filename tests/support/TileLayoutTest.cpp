// The tile list's arithmetic: tiles fill columns top to bottom, hits land on
// tiles only, and the scroll range lets the last column end in view.

#include "support/TileLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TileLayoutTest, TilesFillColumnsTopToBottom)
{
    // 250 pixels high hold three 80-pixel rows; seven tiles need three columns.
    const TileLayout layout(80, 7, {170, 250}, 0);
    EXPECT_EQ(layout.Rows(), 3);
    EXPECT_EQ(layout.Columns(), 3);
    EXPECT_EQ(layout.TileRect(0), (platform::Rect{0, 0, 80, 80}));
    EXPECT_EQ(layout.TileRect(2), (platform::Rect{0, 160, 80, 240}));
    EXPECT_EQ(layout.TileRect(3), (platform::Rect{80, 0, 160, 80}));
    EXPECT_EQ(layout.TileRect(6), (platform::Rect{160, 0, 240, 80}));
}

TEST(TileLayoutTest, HitsLandOnExistingTilesOnly)
{
    const TileLayout layout(80, 7, {170, 250}, 0);
    const struct {
        platform::Point point;
        int32_t tile;
    } cases[] = {
        {{0, 0}, 0},      {{79, 79}, 0},    {{80, 0}, 3},   {{85, 170}, 5}, {{165, 5}, 6},
        {{165, 85}, -1},  // the cell after the last tile
        {{10, 245}, -1},  // below the last whole row
        {{-1, 10}, -1},   {{10, -1}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.TileAt(c.point), c.tile) << c.point.x << "," << c.point.y;
}

TEST(TileLayoutTest, ScrollingMovesByWholeColumnsWithinTheRange)
{
    // Ten tiles in two rows: five columns, two wholly visible in 200 pixels.
    const TileLayout scrolled(80, 10, {200, 160}, 2);
    EXPECT_EQ(scrolled.MaxFirstColumn(), 3);
    EXPECT_EQ(scrolled.TileAt({5, 85}), 5);
    EXPECT_EQ(scrolled.TileRect(4), (platform::Rect{0, 0, 80, 80}));
    EXPECT_EQ(scrolled.FirstVisibleTile(), 4);
    EXPECT_EQ(scrolled.EndVisibleTile(), 10);  // the third column shows in part

    EXPECT_EQ(TileLayout(80, 10, {200, 160}, 99).FirstColumn(), 3);
    EXPECT_EQ(TileLayout(80, 10, {200, 160}, -4).FirstColumn(), 0);
    // Everything fits: nothing to scroll.
    EXPECT_EQ(TileLayout(80, 3, {400, 160}, 1).FirstColumn(), 0);
}

TEST(TileLayoutTest, ATooLowOrEmptyListStillHasOneRow)
{
    const TileLayout low(80, 3, {100, 20}, 0);
    EXPECT_EQ(low.Rows(), 1);
    EXPECT_EQ(low.Columns(), 3);
    const TileLayout empty(80, 0, {0, 0}, 0);
    EXPECT_EQ(empty.Columns(), 0);
    EXPECT_EQ(empty.TileAt({1, 1}), -1);
    EXPECT_EQ(empty.EndVisibleTile(), 0);
}

} // namespace
