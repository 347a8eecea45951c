#pragma once
// The contrast of two colours as the web's accessibility guidelines define
// it (1:1 to 21:1; body text wants at least 4.5:1). wx-free, so the look
// tables are checked headless.

#include <cstdint>

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
