#pragma once
// Small ellipses on a raster device drawn by copying a picture of each.
//
// A paint of a big network strokes tens of thousands of small circles
// (piece numbers, connection markers) that differ only in where they are.
// With anti-aliasing off, cairo puts the same pixels into a shape drawn at
// any whole-pixel position, so each distinct ellipse (size, pen, brush) is
// drawn once into a transparent surface like the target's and then copied
// to every place it is asked for: pixel for pixel the picture the device
// would have drawn itself, at the cost of one composite.
//
// Where a copy could differ from the device's own drawing (a scaled or
// fractionally shifted device, a pen or brush that is not plain, another
// logical function, a vector target such as a PDF page, or a large
// ellipse), Draw declines and the caller draws as before.
//
// A thread's canvases share one bounded set of sprites, kept apart by the
// kind of surface they were drawn for, so that each repaint does not draw
// them anew.

#include <wx/dc.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class EllipseSprites {
public:
    // The sprites of the calling thread.
    static EllipseSprites& OfThisThread();

    EllipseSprites();
    ~EllipseSprites();
    EllipseSprites(const EllipseSprites&) = delete;
    EllipseSprites& operator=(const EllipseSprites&) = delete;

    // Draws what dc.DrawEllipse(x, y, width, height) would draw with the
    // DC's current pen and brush, and returns true; returns false, having
    // drawn nothing, where a copy might not match.
    bool Draw(wxDC& dc, int x, int y, int width, int height);

private:
    struct Key {
        int targetType;
        uintptr_t targetDevice;
        int width, height;
        int penWidth, penStyle, penCap, penJoin;
        uint32_t penColour;
        int brushStyle;
        uint32_t brushColour;
        auto operator<=>(const Key&) const = default;
    };
    struct SurfaceRelease {
        void operator()(cairo_surface_t* surface) const;
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

    Surface Render(wxDC& dc, cairo_surface_t* target, const Key& key) const;

    std::map<Key, Surface> m_sprites;
};

} // namespace platform
