// The coverage rule of the paint: a reach counts as covered only when every
// pixel of it, both ends included, lies under a cover and inside the client
// area; items go in from the last painted to the first.

#include "view/CoverageMask.h"

#include <gtest/gtest.h>

#include <array>

using platform::Rect;

namespace {

TEST(CoverageMask, AReachIsCoveredOnlyWhenEveryPixelIs)
{
    // 100 x 50 pixels; covered: x 10..29, y 10..19, and x 40..99, y 30..39
    // (across the first word of a row and into the second).
    CoverageMask mask({100, 50});
    mask.Cover({10, 10, 30, 20});
    mask.Cover({40, 30, 100, 40});
    mask.Cover({-20, -20, -5, -5});  // outside: nothing
    struct Case {
        Rect reach;
        bool covered;
    };
    const Case cases[] = {
        {{10, 10, 29, 19}, true},    // exactly the cover
        {{15, 12, 15, 12}, true},    // one pixel
        {{10, 10, 30, 19}, false},   // one column past the right edge
        {{9, 10, 29, 19}, false},    // one column before the left edge
        {{10, 10, 29, 20}, false},   // one row past the bottom edge
        {{10, 9, 29, 19}, false},    // one row above
        {{20, 5, 40, 15}, false},    // partly covered
        {{0, 0, 5, 5}, false},       // not covered at all
        {{40, 30, 99, 39}, true},    // across a word, up to the last column
        {{63, 31, 64, 38}, true},    // the two pixels either side of a word's end
        {{30, 30, 99, 39}, false},   // starts left of that cover
        {{90, 30, 100, 39}, false},  // reaches past the client area
        {{10, 19, 29, 10}, false},   // turned over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reach.left << "," << c.reach.top << "," << c.reach.right << ","
                                        << c.reach.bottom);
        EXPECT_EQ(mask.Covers(c.reach), c.covered);
    }
}

TEST(CoverageMask, AReachOutsideTheClientAreaIsNeverCovered)
{
    CoverageMask mask({40, 30});
    mask.Cover({-100, -100, 100, 100});
    EXPECT_TRUE(mask.Covers({0, 0, 39, 29}));
    EXPECT_FALSE(mask.Covers({-1, 0, 39, 29}));
    EXPECT_FALSE(mask.Covers({0, 0, 39, 30}));
    EXPECT_FALSE(mask.Covers({100, 100, 110, 110}));
}

struct Item : Footprint {};

// A paint without an update region.
const auto kEverything = [](const Rect&) { return true; };

Item At(Rect reach, Rect cover)
{
    Item item;
    item.reach = reach;
    item.cover = cover;
    return item;
}

// Only what is painted later hides an item: within a layer the later items,
// and the layers that went in before.
TEST(CoverageMask, OnlyLaterItemsHideEarlierOnes)
{
    CoverageMask mask({100, 100});
    // Painted last: one big box.
    std::array last{At({60, 60, 89, 89}, {60, 60, 90, 90})};
    mask.HideCovered(std::span<Item>(last), kEverything);
    EXPECT_FALSE(last[0].hidden);

    std::array layer{
        At({0, 0, 9, 9}, {0, 0, 10, 10}),      // under the next item
        At({0, 0, 19, 19}, {0, 0, 20, 20}),    // on top of the first; not hidden by it
        At({70, 70, 80, 80}, {70, 70, 81, 81}), // under the last layer's box
        At({0, 0, 9, 9}, {}),                  // covers nothing, and nothing later covers it
    };
    mask.HideCovered(std::span<Item>(layer), kEverything);
    EXPECT_TRUE(layer[0].hidden);
    EXPECT_FALSE(layer[1].hidden);
    EXPECT_TRUE(layer[2].hidden);
    EXPECT_FALSE(layer[3].hidden);
}

// Under an update region the walk takes only what the paint draws.
TEST(CoverageMask, ItemsThePaintPassesOverNeitherHideNorAreHidden)
{
    const Rect under{10, 10, 19, 19}, over{0, 0, 39, 39};
    for (const Rect& passedOver : {under, over}) {
        CoverageMask mask({100, 100});
        std::array layer{At(under, SureFillCover({10, 10, 20, 20})), At(over, {0, 0, 40, 40})};
        mask.HideCovered(std::span<Item>(layer), [&](const Rect& reach) { return reach != passedOver; });
        EXPECT_FALSE(layer[0].hidden);
        EXPECT_FALSE(layer[1].hidden);
    }
}

TEST(CoverageMask, SureCoversStayInsideTheirShape)
{
    EXPECT_EQ(SureFillCover({10, 20, 30, 25}), (Rect{11, 21, 29, 24}));
    EXPECT_EQ(SureFillCover({30, 25, 10, 20}), (Rect{11, 21, 29, 24})) << "turned over";
    EXPECT_TRUE(SureFillCover({10, 10, 12, 30}).IsEmpty());
    // The inscribed square of a disc of radius 11 is 15.5 pixels wide; less
    // a pixel for the backend, and a pixel more.
    EXPECT_EQ(SureDiscCover({100, 50}, 11), (Rect{94, 44, 106, 56}));
    EXPECT_TRUE(SureDiscCover({100, 50}, 3).IsEmpty()) << "too small to be sure of any pixel";
}

} // namespace
