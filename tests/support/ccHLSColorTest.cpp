/*
 * Checks that ccHLSColor reads hue, saturation and lightness from RGB, and checks the helpers that
 * shift lightness and darken a colour.
 */
#include "support/ccHLSColor.h"

#include <gtest/gtest.h>

namespace {

using platform::Rgb;

TEST(ccHLSColorTest, ReadsLightnessSaturationAndHue)
{
    // Hue is in degrees, while saturation and lightness run from 0 to 1. White and black both read
    // hue 0 and saturation 0.
    const struct {
        platform::Color rgb;
        float hue;
        float saturation;
        float luminance;
    } cases[] = {
        {Rgb(255, 255, 255), 0.0f, 0.0f, 1.0f},
        {Rgb(0, 0, 0), 0.0f, 0.0f, 0.0f},
        {Rgb(255, 0, 0), 360.0f, 1.0f, 0.5f}, // 6 x 60, not wrapped to 0
        {Rgb(255, 255, 0), 60.0f, 1.0f, 0.5f}, // red and green tie: green wins
        {Rgb(0, 0, 255), 240.0f, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        ccHLSColor hls(c.rgb);
        EXPECT_FLOAT_EQ(hls.GetHue(), c.hue);
        EXPECT_FLOAT_EQ(hls.GetSaturation(), c.saturation);
        EXPECT_FLOAT_EQ(hls.GetLuminance(), c.luminance);
    }
}

TEST(ccHLSColorTest, ConvertsBackAndChangesLightness)
{
    const struct {
        platform::Color rgb;
        float delta;
        platform::Color expected;
    } cases[] = {
        {Rgb(255, 255, 255), -0.1f, Rgb(229, 229, 229)},
        {Rgb(255, 0, 0), 0.0f, Rgb(255, 0, 0)},
        {Rgb(0, 120, 215), 0.1f, Rgb(11, 147, 255)},
        {Rgb(255, 255, 255), 0.5f, Rgb(255, 255, 255)}, // kept within 0..1
        {Rgb(0, 0, 0), -0.5f, Rgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // The shift is added to lightness and kept within range: white shifted by -0.1 comes back
        // as 229 in each channel.
        const platform::Color out = ccChangeLuminance(c.rgb, c.delta);
        EXPECT_EQ(out, c.expected) << int(out.red) << "," << int(out.green) << "," << int(out.blue);
    }
}

TEST(ccHLSColorTest, DarkenTruncatesNinetyPercent)
{
    // Each channel is multiplied by 0.9 and truncated: 255 gives 229.5, which becomes 229, and 10
    // gives 9.
    EXPECT_EQ(ccDarkenColor(Rgb(255, 10, 0)), Rgb(229, 9, 0));
}

} // namespace
