#include "view/PreviewZoom.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase {
    double zoom;
    double wholePage;
    double in;
    double out;
};

class PreviewZoomTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(PreviewZoomTest, StepsToTheNeighbouringStep)
{
    const ZoomCase& c = GetParam();
    EXPECT_DOUBLE_EQ(view::PreviewZoomIn(c.zoom), c.in);
    EXPECT_DOUBLE_EQ(view::PreviewZoomOut(c.zoom, c.wholePage), c.out);
}

INSTANTIATE_TEST_SUITE_P(Table, PreviewZoomTest,
                         testing::Values(
                             // the whole page between two steps
                             ZoomCase{0.3, 0.3, 0.5, 0.3},
                             // on a step
                             ZoomCase{1.0, 0.3, 1.5, 0.75},
                             // out stops at the whole page, not at a smaller step
                             ZoomCase{0.5, 0.3, 0.75, 0.3},
                             // a hair below a step counts as the step
                             ZoomCase{0.7499999999, 0.3, 1.0, 0.5},
                             // the largest step stays
                             ZoomCase{2.0, 0.3, 2.0, 1.5},
                             // a whole page larger than every step (a tiny sheet)
                             ZoomCase{3.0, 3.0, 3.0, 3.0}));

} // namespace
