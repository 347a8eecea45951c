/*
 * Converts a colour between RGB and hue, lightness and saturation. Each side is computed lazily
 * and cached behind a validity flag: getters of the HLS side run ToHLS once, and GetRGB runs ToRGB
 * only after SetLuminance has cleared m_rgbValid. Components are 0..255, lightness and saturation
 * 0..1, hue in degrees. The two free helpers build on this to lighten or darken grid, highlight
 * and shaded-row colours.
 */
#include "support/ccHLSColor.h"

#include <algorithm>

namespace {

// Clamps before casting, and the cast truncates: 229.5 becomes 229.
uint8_t ToComponent(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

float HueToComponent(float m1, float m2, float hue)
{
    if (hue < 0.0f)
        hue += 360.0f;
    else if (hue > 360.0f)
        hue -= 360.0f;
    if (hue < 60.0f)
        return (m1 + (m2 - m1) * hue / 60.0f) * 255.0f;
    if (hue < 180.0f)
        return m2 * 255.0f;
    if (hue < 240.0f)
        return (m1 + (m2 - m1) * (240.0f - hue) / 60.0f) * 255.0f;
    return m1 * 255.0f;
}

} // namespace

void ccHLSColor::ToHLS()
{
    const float r = m_rgb.red;
    const float g = m_rgb.green;
    const float b = m_rgb.blue;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    // Lightness is the mean of the largest and smallest component scaled to 0..1, so pure red
    // (255,0,0) gives 0.5.
    m_luminance = (max + min) / 510.0f;
    if (max == min) {
        m_saturation = 0.0f;
        m_hue = 0.0f;
    } else {
        const float d = max - min;
        // Pure red gives a saturation of 255/255 = 1.
        m_saturation = m_luminance <= 0.5f ? d / (max + min) : d / (510.0f - max - min);
        const float rc = (max - r) / d;
        const float gc = (max - g) / d;
        const float bc = (max - b) / d;
        // Later checks win, so a tie between red and green is read as green.
        if (r == max)
            m_hue = (6.0f + bc - gc) * 60.0f;
        if (g == max)
            m_hue = (2.0f + rc - bc) * 60.0f;
        if (b == max)
            m_hue = (4.0f + gc - rc) * 60.0f;
        if (m_hue > 360.0f)
            m_hue -= 360.0f;
    }
    m_hlsValid = true;
}

void ccHLSColor::ToRGB()
{
    if (m_saturation == 0.0f) {
        // A zero saturation ignores the hue: white moved to lightness 0.9 gives grey 229 in each
        // component.
        const uint8_t grey = ToComponent(m_luminance * 255.0f);
        m_rgb = {grey, grey, grey};
    } else {
        // Pure red (lightness 0.5, saturation 1) gives m2 = 1 and m1 = 0. Red then samples hue
        // 480, folded to 120, giving 255; green samples 360, giving 0; blue samples 240, giving 0.
        const float m2 = m_luminance <= 0.5f ? m_luminance * (1.0f + m_saturation)
                                             : m_luminance + m_saturation - m_luminance * m_saturation;
        const float m1 = 2.0f * m_luminance - m2;
        m_rgb = {ToComponent(HueToComponent(m1, m2, m_hue + 120.0f)), ToComponent(HueToComponent(m1, m2, m_hue)),
                 ToComponent(HueToComponent(m1, m2, m_hue - 120.0f))};
    }
    m_rgbValid = true;
}

platform::Color ccHLSColor::GetRGB()
{
    if (!m_rgbValid)
        ToRGB();
    return m_rgb;
}

float ccHLSColor::GetLuminance()
{
    if (!m_hlsValid)
        ToHLS();
    return m_luminance;
}

float ccHLSColor::GetHue()
{
    if (!m_hlsValid)
        ToHLS();
    return m_hue;
}

float ccHLSColor::GetSaturation()
{
    if (!m_hlsValid)
        ToHLS();
    return m_saturation;
}

void ccHLSColor::SetLuminance(float luminance)
{
    if (!m_hlsValid)
        ToHLS();
    m_luminance = luminance;
    // The HLS side stays valid; only the RGB side is marked for recomputation.
    m_rgbValid = false;
}

platform::Color ccChangeLuminance(platform::Color color, float delta)
{
    ccHLSColor hls(color);
    // The result is clamped, so lightening white or darkening black returns the same colour.
    hls.SetLuminance(std::clamp(hls.GetLuminance() + delta, 0.0f, 1.0f));
    return hls.GetRGB();
}

platform::Color ccDarkenColor(platform::Color color)
{
    // Integer arithmetic: 255 becomes 229 and 200 becomes 180.
    const auto darker = [](uint8_t c) { return static_cast<uint8_t>(c * 9 / 10); };
    return {darker(color.red), darker(color.green), darker(color.blue)};
}
