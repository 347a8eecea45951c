// Symbols onto a canvas: library objects and articles at a position, angle
// and zoom (SymbolMapping, truncated to device units), and the fitted
// preview of the catalogue pane.

#include "catalog/CCadObjectArticle.h"
#include "catalog/CLibraryObject.h"
#include "catalog/SymbolMapping.h"

#include "platform/Canvas.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using platform::Point;
using platform::Rect;

int32_t Trunc(double value)
{
    return platform::SaturatingToInt(value);
}

// Two truncated parts added without overflow.
int32_t Sum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

// The line box of the shapes; false when there is no line, or the box has no
// area, so that nothing is scaled by an infinite or undefined factor.
bool GetDrawableBox(const DxfObjectList& shapes, SymbolBox& box)
{
    box = LineBoxOf(shapes);
    return !box.IsUnset() && box.Width() > 0 && box.Height() > 0;
}

// Symbol to device for Draw: the placement's mapping, truncated.
class PlacedMapping {
public:
    PlacedMapping(const SymbolBox& box, double width, double height, double scale, double x, double y, double angle)
        : m_map(box, width, height, scale, x, y, angle)
    {
    }

    bool Valid() const
    {
        return std::isfinite(m_map.ScaleX()) && std::isfinite(m_map.ScaleY()) && std::isfinite(m_map.Height()) &&
               std::isfinite(m_map.OriginX()) && std::isfinite(m_map.OriginY());
    }

    // Lines and polylines: the origin is added before truncation.
    Point Map(double px, double py) const
    {
        const SymbolPoint p = m_map.Map(px, py);
        return {Trunc(p.x), Trunc(p.y)};
    }

    // Arcs and circles: the truncated origin is added to truncated offsets.
    Rect ArcBox(double cx, double cy, double radius) const
    {
        const SymbolPoint c = m_map.Turned(cx, cy);
        const double sx = m_map.ScaleX(), sy = m_map.ScaleY(), height = m_map.Height();
        return {OffsetX((c.x - radius) * sx), OffsetY(height - (c.y + radius) * sy), OffsetX((c.x + radius) * sx),
                OffsetY(height - (c.y - radius) * sy)};
    }

    Point ArcPoint(double cx, double cy, double radius, double degrees) const
    {
        const SymbolPoint c = m_map.Turned(cx, cy);
        const double sx = m_map.ScaleX(), sy = m_map.ScaleY();
        const double s = Radians(degrees - m_map.Angle());
        return {OffsetX(radius * std::cos(s) * sx + c.x * sx),
                OffsetY(m_map.Height() - c.y * sy - radius * std::sin(s) * sy)};
    }

    // A device box holding every point and arc box this mapping gives a
    // symbol-space box, wide enough for the truncations and for the
    // rounding of the turn; false when it cannot be told (values not
    // finite).
    bool DeviceBox(const SymbolBox& shapes, Rect& device) const
    {
        const double a = Radians(m_map.Angle());
        const double c = std::cos(a), s = std::sin(a);
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const double px : {shapes.minX, shapes.maxX}) {
            for (const double py : {shapes.minY, shapes.maxY}) {
                const double dx = px - m_map.PivotX(), dy = py - m_map.PivotY();
                const double x = m_map.OriginX() + (dx * c + dy * s) * m_map.ScaleX();
                const double y = m_map.OriginY() + m_map.Height() - (dy * c - dx * s) * m_map.ScaleY();
                left = std::min(left, x - Slack(x));
                right = std::max(right, x + Slack(x));
                top = std::min(top, y - Slack(y));
                bottom = std::max(bottom, y + Slack(y));
            }
        }
        if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom))
            return false;
        device = {Trunc(std::floor(left)), Trunc(std::floor(top)), Trunc(std::ceil(right)), Trunc(std::ceil(bottom))};
        return true;
    }

private:
    int32_t OffsetX(double value) const { return Sum(Trunc(value), Trunc(m_map.OriginX())); }
    int32_t OffsetY(double value) const { return Sum(Trunc(value), Trunc(m_map.OriginY())); }
    // Two truncations and a pixel, and a share of large values for the
    // rounding of the turn.
    static double Slack(double value) { return 3.0 + std::fabs(value) * 1e-9; }

    SymbolMapping m_map;
};

// Symbol to device for the preview: one factor for both axes, no rotation,
// centred by integer offsets.
class PreviewMapping {
public:
    PreviewMapping(const SymbolBox& box, double factor, const Rect& target) : m_box(box), m_f(factor)
    {
        m_left = target.left;
        m_bottom = target.bottom;
        m_ox = Trunc((target.Width() - factor * box.Width()) * 0.5);
        m_oy = Trunc(-((target.Height() - factor * box.Height()) * 0.5));
    }

    Point Map(double px, double py) const
    {
        return {Sum(Trunc((px - m_box.minX) * m_f + m_left), m_ox), Sum(Trunc(m_bottom - (py - m_box.minY) * m_f), m_oy)};
    }

    Rect ArcBox(double cx, double cy, double radius) const
    {
        const double x = CentreX(cx), y = CentreY(cy), r = radius * m_f;
        return {Sum(Trunc(x - r), m_ox), Sum(Trunc(y - r), m_oy), Sum(Trunc(x + r), m_ox), Sum(Trunc(y + r), m_oy)};
    }

    Point ArcPoint(double cx, double cy, double radius, double degrees) const
    {
        const double s = Radians(degrees), r = radius * m_f;
        return {Sum(Trunc(CentreX(cx) + r * std::cos(s)), m_ox), Sum(Trunc(CentreY(cy) - r * std::sin(s)), m_oy)};
    }

private:
    double CentreX(double cx) const { return (cx - m_box.minX) * m_f + m_left; }
    double CentreY(double cy) const { return m_bottom - (cy - m_box.minY) * m_f; }

    SymbolBox m_box;
    double m_f;
    double m_left, m_bottom;
    int32_t m_ox, m_oy;
};

// Draws the shapes through a mapping. Line ends right of `midX` move right by
// `stretch` (a variable-length symbol's extra width; 0 moves nothing), kept
// as floats as the shapes hold them.
template <class Mapping>
void DrawShapes(platform::Canvas& canvas, const DxfObjectList& shapes, const Mapping& map, double midX, double stretch)
{
    for (const auto& shape : shapes) {
        switch (GetDxfType(shape)) {
        case kDxfLine: {
            const auto& line = std::get<CDxfLine>(shape);
            const Point from = map.Map(StretchedX(line.m_x1, midX, stretch), line.m_y1);
            const Point to = map.Map(StretchedX(line.m_x2, midX, stretch), line.m_y2);
            canvas.MoveTo(from.x, from.y);
            canvas.LineTo(to.x, to.y);
            break;
        }
        case kDxfPolyline: {
            const auto& vertices = std::get<CDxfPolyline>(shape).m_Vertices;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const Point p = map.Map(vertices[i].m_x, vertices[i].m_y);
                if (i == 0)
                    canvas.MoveTo(p.x, p.y);
                else
                    canvas.LineTo(p.x, p.y);
            }
            break;
        }
        case kDxfArc: {
            const auto& arc = std::get<CDxfArc>(shape);
            const Point start = map.ArcPoint(arc.m_x, arc.m_y, arc.m_radius, arc.m_startAngle);
            const Point end = map.ArcPoint(arc.m_x, arc.m_y, arc.m_radius, arc.m_endAngle);
            // Equal points would make a full ellipse of what is a tiny arc.
            if (start != end)
                canvas.Arc(map.ArcBox(arc.m_x, arc.m_y, arc.m_radius), start, end);
            break;
        }
        case kDxfCircle: {
            const auto& circle = std::get<CDxfCircle>(shape);
            canvas.SelectBrush(platform::HollowBrush());
            canvas.Ellipse(map.ArcBox(circle.m_x, circle.m_y, circle.m_radius));
            break;
        }
        }
    }
}

// The symbol-space box of everything the shapes draw: line ends as
// stretched, polyline vertices, and the full circle of arcs and circles.
// None when a value is not finite: where such a point lands is not told.
std::optional<SymbolBox> ShapeExtent(const DxfObjectList& shapes, double midX, double stretch)
{
    SymbolBox extent{INFINITY, INFINITY, -INFINITY, -INFINITY};
    bool finite = true;
    const auto add = [&extent, &finite](double x, double y) {
        finite = finite && std::isfinite(x) && std::isfinite(y);
        extent.minX = std::min(extent.minX, x);
        extent.maxX = std::max(extent.maxX, x);
        extent.minY = std::min(extent.minY, y);
        extent.maxY = std::max(extent.maxY, y);
    };
    for (const auto& shape : shapes) {
        switch (GetDxfType(shape)) {
        case kDxfLine: {
            const auto& line = std::get<CDxfLine>(shape);
            add(StretchedX(line.m_x1, midX, stretch), line.m_y1);
            add(StretchedX(line.m_x2, midX, stretch), line.m_y2);
            break;
        }
        case kDxfPolyline:
            for (const auto& vertex : std::get<CDxfPolyline>(shape).m_Vertices)
                add(vertex.m_x, vertex.m_y);
            break;
        case kDxfArc: {
            const auto& arc = std::get<CDxfArc>(shape);
            add(arc.m_x - std::fabs(arc.m_radius), arc.m_y - std::fabs(arc.m_radius));
            add(arc.m_x + std::fabs(arc.m_radius), arc.m_y + std::fabs(arc.m_radius));
            break;
        }
        case kDxfCircle: {
            const auto& circle = std::get<CDxfCircle>(shape);
            add(circle.m_x - std::fabs(circle.m_radius), circle.m_y - std::fabs(circle.m_radius));
            add(circle.m_x + std::fabs(circle.m_radius), circle.m_y + std::fabs(circle.m_radius));
            break;
        }
        }
    }
    if (!finite)
        return std::nullopt;
    return extent;
}

// True when the symbol lies wholly outside the canvas's update region. The
// canvas would skip each of its primitives; skipping them here saves turning
// every point of a symbol far from a small repaint.
bool MissesUpdateRegion(platform::Canvas& canvas, const DxfObjectList& shapes, const PlacedMapping& map, double midX,
                        double stretch)
{
    const std::optional<SymbolBox> extent = ShapeExtent(shapes, midX, stretch);
    Rect device;
    if (!extent || !map.DeviceBox(*extent, device))
        return false;
    // The canvas's own allowance for a stroked shape.
    const int32_t margin = canvas.State().pen.width / 2 + 2;
    device.Inflate(margin, margin);
    return !canvas.Touches(device);
}

void DrawSymbol(platform::Canvas& canvas, const DxfObjectList& shapes, double width, double height, double scale,
                double x, double y, double angle, double stretch)
{
    SymbolBox box;
    if (!GetDrawableBox(shapes, box))
        return;
    const PlacedMapping map(box, width, height, scale, x, y, angle);
    if (!map.Valid())
        return;
    if (MissesUpdateRegion(canvas, shapes, map, box.MidX(), stretch)) {
        // What follows sees the brush the circles would have selected.
        if (std::any_of(shapes.begin(), shapes.end(), [](const auto& s) { return GetDxfType(s) == kDxfCircle; }))
            canvas.SelectBrush(platform::HollowBrush());
        return;
    }
    DrawShapes(canvas, shapes, map, box.MidX(), stretch);
}

} // namespace

void CLibraryObject::Draw(platform::Canvas& canvas, double scale, double x, double y, double angle,
                          double extraWidth) const
{
    DrawSymbol(canvas, m_Shapes, m_dWidth, m_dHeight, scale, x, y, angle, m_bVariableLength ? extraWidth : 0.0);
}

void CCadObjectArticle::Draw(platform::Canvas& canvas, double scale, double x, double y, double angle) const
{
    DrawSymbol(canvas, m_Shapes, m_dSymbolWidth, m_dSymbolHeight, scale, x, y, angle, 0.0);
}

void CLibraryObject::DrawPreview(platform::Canvas& canvas, const platform::Rect& target, const double* width,
                                 const double* height) const
{
    SymbolBox box;
    if (!GetDrawableBox(m_Shapes, box))
        return;
    double fitWidth = box.Width(), fitHeight = box.Height();
    if (width && height) {
        fitWidth = box.Width() / m_dWidth * *width;
        fitHeight = box.Height() / m_dHeight * *height;
    }
    const double factor = std::min(target.Width() / fitWidth, target.Height() / fitHeight);
    if (!std::isfinite(factor) || !(factor > 0))
        return;
    DrawShapes(canvas, m_Shapes, PreviewMapping(box, factor, target), box.MidX(), 0.0);
}
