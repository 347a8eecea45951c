#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableBackground(Rgb label, Rgb background)
{
    // Black and white read on every colour at 4.5:1 with one of them, so
    // the way ends where the label reads: at the latest at black or white.
    const bool lightLabel = RelativeLuminance(label) > 0.5;
    const double target = lightLabel ? 0.0 : 255.0;
    const auto towards = [&](uint8_t channel, int step) {
        return static_cast<uint8_t>(std::lround(channel + (target - channel) * step / 64.0));
    };
    for (int step = 0; step < 64; ++step) {
        const Rgb moved{towards(background.red, step), towards(background.green, step), towards(background.blue, step)};
        if (ContrastRatio(label, moved) >= kReadableContrast)
            return moved;
    }
    return lightLabel ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}
