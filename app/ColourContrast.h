#pragma once
// The contrast of two colours as the web's accessibility guidelines define
// it (1:1 to 21:1). wx-free, so the look
// tables are checked headless.

#include <cstdint>

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Body text wants at least this contrast to its background.
inline constexpr double kReadableContrast = 4.5;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
// `background` where `label` reads on it; otherwise the nearest colour on
// the way from it to black (a light label) or white (a dark one) that the
// label reads on.
Rgb ReadableBackground(Rgb label, Rgb background);
