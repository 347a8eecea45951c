/*
 * Checks how missing anchor letters are completed and how a control rectangle moves or stretches
 * when the client area is resized.
 */
#include "support/ccDlgAnchors.h"

#include <gtest/gtest.h>

namespace {

TEST(ccDlgAnchorsTest, CompletesMissingLetters)
{
    // Each result names a horizontal and a vertical edge: empty gives LT, a lone R gets T and a
    // lone B gets L.
    EXPECT_EQ(ccCompleteAnchors(""), "LT");
    EXPECT_EQ(ccCompleteAnchors("R"), "RT");
    EXPECT_EQ(ccCompleteAnchors("B"), "BL");
    EXPECT_EQ(ccCompleteAnchors("LRTB"), "LRTB");
}

TEST(ccDlgAnchorsTest, MovesAndStretchesWithTheClientArea)
{
    const platform::Rect control{10, 20, 110, 50};
    const platform::Size initial{300, 200};
    const platform::Size grown{400, 250}; // +100 x +50
    const struct {
        const char* anchors;
        platform::Rect expected;
    } cases[] = {
        {"LT", {10, 20, 110, 50}},
        {"RT", {110, 20, 210, 50}},
        {"LRT", {10, 20, 210, 50}},
        {"LB", {10, 70, 110, 100}},
        {"LRTB", {10, 20, 210, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ccAnchoredRect(control, initial, grown, c.anchors), c.expected) << c.anchors;
    // Shrinking by 50 x 50 with RB shifts both edges left and up by 50, into negative coordinates.
    EXPECT_EQ(ccAnchoredRect(control, initial, {250, 150}, "RB"), (platform::Rect{-40, -30, 60, 0}));
}

} // namespace
