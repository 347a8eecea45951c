/*
 * Computes text extents from a font's height and weight alone, through ModelCharHeight, so no font
 * engine is needed.
 */
#include "ModelFontMetrics.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

int32_t Saturate(int64_t value)
{
    // Negative values clamp to 0 and too-large ones to INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t ModelCharHeight(const Font& font)
{
    if (font.height < 0)
        return Saturate(-static_cast<int64_t>(font.height));
    if (font.height > 0)
        return font.height / 5 * 4 + font.height % 5 * 4 / 5;
    return kDefaultFontCharHeight;
}

TextMetrics MeasureModelText(const Font& font, std::string_view text)
{
    const int64_t em = ModelCharHeight(font);
    const int64_t advance = std::max<int64_t>(1, font.weight >= 600 ? em * 3 / 5 : em / 2);
    const auto characters = static_cast<int64_t>(DisplayTextToUnicode(text).size());
    return TextMetrics{Saturate(characters * advance), Saturate(em + em / 4), static_cast<int32_t>(em)};
}

} // namespace platform
