// The drawing view's scrolling: clamping, the framework's page and line
// amounts, hidden bars and the wheel.

#include "view/ScrollModel.h"

#include <gtest/gtest.h>

namespace {

constexpr ScrollAxis H = ScrollAxis::Horizontal;
constexpr ScrollAxis V = ScrollAxis::Vertical;

ScrollModel Model(platform::Size total, platform::Size client)
{
    ScrollModel model;
    model.SetClientSize(client);
    model.SetTotalSize(total);
    return model;
}

TEST(ScrollModel, PositionsStayWithinTheContent)
{
    ScrollModel model = Model({5000, 3000}, {400, 300});
    model.SetPos(H, 4800);
    model.SetPos(V, -20);
    EXPECT_EQ(model.Pos(H), 4600);
    EXPECT_EQ(model.Pos(V), 0);

    // A smaller drawing or a larger window pulls the position back.
    model.SetPos(V, 2700);
    model.SetTotalSize({1000, 3000});
    EXPECT_EQ(model.Pos(H), 600);
    model.SetClientSize({400, 2900});
    EXPECT_EQ(model.Pos(V), 100);

    // Content that fits has no bar and stays at 0.
    model.SetClientSize({1200, 3000});
    EXPECT_FALSE(model.IsBarVisible(H));
    EXPECT_FALSE(model.IsBarVisible(V));
    EXPECT_EQ(model.Pos(H), 0);
    EXPECT_EQ(model.Pos(V), 0);
}

// Arrows move a hundredth of the total, the shaft a tenth.
TEST(ScrollModel, ActionsUseTheFrameworksPageAndLine)
{
    struct Case {
        ScrollAction action;
        int32_t thumb;
        int32_t expected;
    };
    const Case cases[] = {
        {ScrollAction::LineDown, 0, 2050}, {ScrollAction::LineUp, 0, 1950},  {ScrollAction::PageDown, 0, 2500},
        {ScrollAction::PageUp, 0, 1500},   {ScrollAction::Top, 0, 0},        {ScrollAction::Bottom, 0, 4600},
        {ScrollAction::ThumbTrack, 777, 777}, {ScrollAction::ThumbTrack, 9999, 4600},
    };
    for (const Case& c : cases) {
        ScrollModel model = Model({5000, 5000}, {400, 400});
        EXPECT_EQ(model.PageAmount(H), 500);
        EXPECT_EQ(model.LineAmount(H), 50);
        model.SetPos(H, 2000);
        EXPECT_TRUE(model.Scroll(H, c.action, c.thumb));
        EXPECT_EQ(model.Pos(H), c.expected) << static_cast<int>(c.action);
        EXPECT_EQ(model.Pos(V), 0);
    }
    ScrollModel model = Model({5000, 5000}, {400, 400});
    EXPECT_FALSE(model.Scroll(V, ScrollAction::LineUp)) << "already at the top";
}

TEST(ScrollModel, TheWheelScrollsThreeLinesANotchAtMostAPage)
{
    ScrollModel model = Model({5000, 5000}, {400, 400});
    model.SetPos(V, 2000);
    EXPECT_TRUE(model.Wheel(-120, 120)); // towards the user: down
    EXPECT_EQ(model.Pos(V), 2150);
    EXPECT_TRUE(model.Wheel(240, 120));
    EXPECT_EQ(model.Pos(V), 1850);
    EXPECT_TRUE(model.Wheel(-120 * 10, 120)); // thirty lines, capped at a page
    EXPECT_EQ(model.Pos(V), 2350);
    EXPECT_EQ(model.Pos(H), 0);

    // Without a vertical bar the horizontal one scrolls; without either,
    // nothing does.
    ScrollModel wide = Model({5000, 300}, {400, 400});
    EXPECT_TRUE(wide.Wheel(-120, 120));
    EXPECT_EQ(wide.Pos(H), 150);
    ScrollModel small = Model({300, 300}, {400, 400});
    EXPECT_FALSE(small.Wheel(-120, 120));
}

} // namespace
