#pragma once
// The drawing as a picture for other programs (the clipboard): the placed
// objects only, without texts, dimensions, connection marks, numbers,
// descriptions, info boxes or selection, at the document's zoom. It comes as
// SVG and as a bitmap; the bitmap is made smaller when the drawing would
// need more than kMaxBitmapSide pixels a side, so a large drawing cannot
// fail the allocation.

#include "platform/Rect.h"

#include <string>

class CBrenvikCADDoc;
namespace platform {
class Canvas;
}

class BlueprintPicture {
public:
    static constexpr int32_t kMaxBitmapSide = 8192;

    // Reads the document now; `doc` must outlive this object and keep its
    // objects while it is used.
    explicit BlueprintPicture(const CBrenvikCADDoc& doc);

    // The box around the objects times the zoom, in pixels; empty for a
    // drawing without objects.
    const platform::Rect& Frame() const { return m_frame; }
    // The SVG document framed by Frame() (1 x 1 for an empty drawing).
    std::string Svg() const;
    // The frame's size, shrunk evenly so that no side passes
    // kMaxBitmapSide; at least 1 x 1.
    platform::Size BitmapSize() const { return m_bitmapSize; }
    // Paints a white bitmap of BitmapSize() with the objects, the frame's
    // corner at (0, 0).
    void DrawBitmap(platform::Canvas& canvas) const;

private:
    const CBrenvikCADDoc& m_doc;
    platform::Rect m_bounds;  // drawing units
    platform::Rect m_frame;
    platform::Size m_bitmapSize{1, 1};
    double m_bitmapScale = 1.0;
};
