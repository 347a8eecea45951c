#pragma once
// A colour that converts between RGB and hue, lightness and saturation on
// demand, in single precision: list rows lighten and darken their grid and
// selection colours with it.

#include "platform/Canvas.h"

class ccHLSColor {
public:
    explicit ccHLSColor(platform::Color rgb) : m_rgb(rgb) {}

    platform::Color GetRGB();
    float GetLuminance();
    void SetLuminance(float luminance);

    float GetHue();
    float GetSaturation();

private:
    void ToHLS();
    void ToRGB();

    platform::Color m_rgb;
    float m_hue = 0.0f; // degrees, 0..360
    float m_saturation = 0.0f;
    float m_luminance = 0.0f;
    bool m_rgbValid = true;
    bool m_hlsValid = false;
};

// The colour with its lightness moved by `delta`, kept within 0..1.
platform::Color ccChangeLuminance(platform::Color color, float delta);

// Each component times 0.9, truncated: shaded rows and indent lines.
platform::Color ccDarkenColor(platform::Color color);
