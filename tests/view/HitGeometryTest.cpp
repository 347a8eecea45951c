// Whether a turned object's region meets a rectangle: pixel centres decide,
// as for a point, and the rectangle may be given either way round.

#include "view/HitGeometry.h"

#include <gtest/gtest.h>

using platform::Rect;

namespace {

TEST(HitGeometryTest, ARegionMeetsARectangleByPixelCentres)
{
    const Quad box{{{{100, 100}, {200, 100}, {200, 150}, {100, 150}}}};
    // A diamond around (500, 500) with corners 100 away.
    const Quad diamond{{{{400, 500}, {500, 400}, {600, 500}, {500, 600}}}};
    struct Case {
        const Quad* quad;
        Rect rect;
        bool meets;
    };
    // A pixel counts by its centre, and a rectangle leaves out its right and bottom edges. {0, 0,
    // 101, 101} reaches pixel 100, centred at 100.5 inside the box, while {0, 0, 100, 100} stops
    // at pixel 99. A zero-width rectangle holds no pixel, and {300, 300, 199, 149} is read as
    // {199, 149, 300, 300}.
    for (const Case& c : {Case{&box, {199, 149, 300, 300}, true}, Case{&box, {200, 100, 300, 300}, false},
                          Case{&box, {0, 0, 100, 100}, false}, Case{&box, {0, 0, 101, 101}, true},
                          Case{&box, {300, 300, 199, 149}, true}, Case{&box, {120, 120, 130, 130}, true},
                          Case{&box, {0, 0, 1000, 1000}, true}, Case{&box, {150, 120, 150, 130}, false},
                          Case{&diamond, {400, 400, 440, 440}, false}, Case{&diamond, {400, 400, 460, 460}, true},
                          Case{&diamond, {590, 490, 700, 510}, true}, Case{&diamond, {601, 490, 700, 510}, false}}) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                        << c.rect.bottom);
        // Against the diamond, pixel (459, 459) has its centre 40.5 + 40.5 = 81 from (500, 500),
        // counted along x and y, so it is within 100. Pixel (439, 439) gives 121, and pixel 601 on
        // the middle row gives 101.5, so both are outside.
        EXPECT_EQ(hit::QuadMeetsRect(*c.quad, c.rect), c.meets);
    }
}

TEST(HitGeometryTest, RectanglesHoldTheirLeftAndTopEdgesOnly)
{
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(hit::PtInRect(r, {10, 20}));
    EXPECT_TRUE(hit::PtInRect(r, {29, 39}));
    EXPECT_FALSE(hit::PtInRect(r, {30, 20}));
    EXPECT_FALSE(hit::PtInRect(r, {10, 40}));
    EXPECT_FALSE(hit::PtInRect(Rect{30, 40, 10, 20}, {20, 30})) << "an inverted rectangle holds nothing";
}

} // namespace
