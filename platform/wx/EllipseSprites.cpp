#include "EllipseSprites.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Piece numbers and connection markers stay well inside this; larger
// ellipses are few and would make large sprites.
constexpr int kLargest = 64;
// A paint needs a few dozen sprites; a cache this full starts over.
constexpr std::size_t kMostSprites = 256;

bool IsWhole(double value) { return value == std::floor(value); }

// Copies land exactly where the device would draw only on pixels that
// user space maps onto one to one, shifted by whole pixels, and only away
// from the clip's edges: cairo strokes a shape that crosses them with
// stray pixels along the edge. A vector target must keep its curves.
bool CopiesExactly(cairo_t* cr, const wxRect& sprite)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    if (sprite.x < left || sprite.y < top || sprite.GetRight() >= right || sprite.GetBottom() >= bottom)
        return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    const cairo_surface_type_t type = cairo_surface_get_type(target);
    if (type != CAIRO_SURFACE_TYPE_IMAGE && type != CAIRO_SURFACE_TYPE_XLIB && type != CAIRO_SURFACE_TYPE_XCB)
        return false;
    double scaleX = 0, scaleY = 0, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return scaleX == 1 && scaleY == 1 && IsWhole(offsetX) && IsWhole(offsetY) && m.xx == 1 && m.yy == 1 &&
           m.xy == 0 && m.yx == 0 && IsWhole(m.x0) && IsWhole(m.y0);
}

// The sprite's border around the ellipse's box: room for half the pen.
int Margin(int penWidth) { return std::max(penWidth, 1) + 1; }

} // namespace

EllipseSprites& EllipseSprites::OfThisThread()
{
    thread_local EllipseSprites sprites;
    return sprites;
}

void EllipseSprites::SurfaceRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

EllipseSprites::EllipseSprites() = default;
EllipseSprites::~EllipseSprites() = default;

bool EllipseSprites::Draw(wxDC& dc, int x, int y, int width, int height)
{
    if (width < 1 || height < 1 || width > kLargest || height > kLargest)
        return false;
    const wxPen& pen = dc.GetPen();
    const wxBrush& brush = dc.GetBrush();
    if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_SOLID || pen.GetColour().Alpha() != wxALPHA_OPAQUE)
        return false;
    const bool hollow = brush.IsOk() && brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT;
    if (!hollow && (!brush.IsOk() || brush.GetStyle() != wxBRUSHSTYLE_SOLID ||
                    brush.GetColour().Alpha() != wxALPHA_OPAQUE))
        return false;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || dc.GetLogicalFunction() != wxCOPY || dc.GetContentScaleFactor() != 1)
        return false;
    cairo_t* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    const int margin = Margin(pen.GetWidth());
    const wxRect place(x - margin, y - margin, width + 1 + 2 * margin, height + 1 + 2 * margin);
    if (!cr || !CopiesExactly(cr, place))
        return false;

    cairo_surface_t* target = cairo_get_group_target(cr);
    const Key key{cairo_surface_get_type(target),
                  reinterpret_cast<uintptr_t>(cairo_surface_get_device(target)),
                  width,
                  height,
                  pen.GetWidth(),
                  pen.GetStyle(),
                  pen.GetCap(),
                  pen.GetJoin(),
                  pen.GetColour().GetRGB(),
                  brush.GetStyle(),
                  hollow ? 0u : brush.GetColour().GetRGB()};
    auto it = m_sprites.find(key);
    if (it == m_sprites.end()) {
        if (m_sprites.size() >= kMostSprites)
            m_sprites.clear();
        Surface sprite = Render(dc, target, key);
        if (!sprite)
            return false;
        it = m_sprites.emplace(key, std::move(sprite)).first;
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, it->second.get(), place.x, place.y);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

EllipseSprites::Surface EllipseSprites::Render(wxDC& dc, cairo_surface_t* target, const Key& key) const
{
    const int margin = Margin(key.penWidth);
    Surface sprite(cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR_ALPHA, key.width + 1 + 2 * margin,
                                                key.height + 1 + 2 * margin));
    if (cairo_surface_status(sprite.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    cairo_t* cr = cairo_create(sprite.get());
    {
        // The device's own drawing, through a context set up like the
        // device's, onto a transparent surface.
        const wxGraphicsContext* device = dc.GetGraphicsContext();
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        gc->EnableOffset(device->OffsetEnabled());
        gc->SetAntialiasMode(device->GetAntialiasMode());
        wxGCDC spriteDc(gc);
        spriteDc.SetPen(dc.GetPen());
        spriteDc.SetBrush(dc.GetBrush());
        spriteDc.DrawEllipse(margin, margin, key.width, key.height);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sprite.get());
    return sprite;
}

} // namespace platform
