#pragma once
// Drawing typed values into list cells, on any canvas.

#include "platform/Canvas.h"
#include "support/ccVariant.h"

#include <string>

// Cell alignments of list columns.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 2;
inline constexpr int kAlignCentre = 6;

// One line of text in the rectangle, centred vertically, cut with "..." when
// too wide; '&' is drawn as it stands.
void ccDrawTextCentered(platform::Canvas& canvas, platform::Rect rect, int alignment, const std::string& text);

// The display text of the value (right-aligned for the number and date
// codes, else in `alignment`), or for code 30 a check box in the text
// colour: a framed square, crossed when the value is 1.
void ccDrawValue(int code, int formatOption, const char* formatText, const ccVariant& value,
                 platform::Canvas& canvas, const platform::Rect& cell, int alignment);
