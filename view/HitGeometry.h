#pragma once
// What a click in the drawing view hits. Rectangles hold their left and top
// edges and not their right and bottom edges; points and tolerances are in
// drawing units (the info-box table is tested in client pixels by the
// caller).

#include "catalog/Quad.h"
#include "platform/Rect.h"

class CConnectionEntry;
class CDimensionEntry;
class CTextObject;

namespace hit {

using platform::PtInRect;

// Half the side of the square in which a text is hit, in drawing units: 10,
// or 4 screen pixels either side where those are more (at a far zoom 10
// units shrink to a pixel and the text could no longer be picked).
int32_t TextTolerance(double zoom);
// p within the square +-tolerance around the text's truncated anchor.
bool HitText(const CTextObject& text, platform::Point p, int32_t tolerance);
// p within the square +-11 around the entry's truncated position.
bool HitConnection(const CConnectionEntry& entry, platform::Point p);
// The dimension line's rectangle, horizontal or vertical by where its
// placed point lies (the empty rectangle at (0, 0) when neither), grown by
// 11 on every side.
platform::Rect DimensionRect(const CDimensionEntry& dimension);
bool HitDimension(const CDimensionEntry& dimension, platform::Point p);

// Whether the region of a turned box and a rectangle (any orientation) share
// a pixel: separating axes of the quadrilateral against the rectangle shrunk
// by half a pixel, so that pixel centres decide as in Quad::Contains.
bool QuadMeetsRect(const Quad& quad, const platform::Rect& rect);

} // namespace hit
