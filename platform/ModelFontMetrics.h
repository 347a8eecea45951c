#pragma once
// Text measurement without a font engine, for the canvases that never reach
// a screen (tests, SVG output). The model is deliberately simple so that a
// test can compute every extent by hand:
//   character height em = -height for a negative height, height * 4 / 5 for
//                         a positive (cell) height, kDefaultFontCharHeight
//                         for 0;
//   ascent = em, descent = em / 4, cell height = ascent + descent;
//   every character (Unicode code point) advances em / 2, or em * 3 / 5 for
//   a bold font (weight >= 600), at least 1 pixel; escapement, italics and
//   underlining change nothing.
// So an 11-pixel font (height -11) measures "abc" as 15 x 13, ascent 11.

#include "platform/Canvas.h"

#include <string_view>

namespace platform {

// The model's character height (em) of a font.
int32_t ModelCharHeight(const Font& font);

// `text` is a program text (Windows-1252, or "UTF8_" + UTF-8).
TextMetrics MeasureModelText(const Font& font, std::string_view text);

} // namespace platform
