/*
 * Hit tests of the drawing view: texts, connections and dimensions are tested against axis-aligned
 * rectangles around their positions made whole, and a turned box meets a rectangle by separating
 * axes.
 */
#include "view/HitGeometry.h"

#include "document/CConnectionEntry.h"
#include "document/CDimensionEntry.h"
#include "document/CTextObject.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Point;
using platform::Rect;
using platform::SaturatingToInt;

namespace hit {
namespace {

// The point is made whole, then the square grows by half each way: (10.7, 20.2) with half 11 gives
// left -1, top 9, right 21, bottom 31.
Rect SquareAround(double x, double y, int32_t half)
{
    Rect square{SaturatingToInt(x), SaturatingToInt(y), SaturatingToInt(x), SaturatingToInt(y)};
    square.Inflate(half, half);
    return square;
}

struct Interval {
    double low;
    double high;
};

template <typename Points>
Interval Project(const Points& points, double ax, double ay)
{
    // Starts inverted, so the first point sets both ends.
    Interval span{1e300, -1e300};
    for (const auto& p : points) {
        const double d = p[0] * ax + p[1] * ay;
        span.low = std::min(span.low, d);
        span.high = std::max(span.high, d);
    }
    return span;
}

} // namespace

int32_t TextTolerance(double zoom)
{
    constexpr int32_t kUnits = 10;
    constexpr double kPixels = 4.0;
    // A zoom of zero, below zero or NaN keeps 10 units. Otherwise zoom 0.1 gives ceil(40) + 1 = 41
    // units, while zoom 1 gives 5 and so 10.
    if (!(zoom > 0))
        return kUnits;
    // The square excludes its right and bottom edges, and the click point is
    // truncated: one more unit keeps a point 4 pixels away inside.
    return std::max(kUnits, SaturatingToInt(std::ceil(kPixels / zoom)) + 1);
}

bool HitText(const CTextObject& text, Point p, int32_t tolerance)
{
    return PtInRect(SquareAround(text.m_dX, text.m_dY, tolerance), p);
}

bool HitConnection(const CConnectionEntry& entry, Point p)
{
    return PtInRect(SquareAround(entry.m_dX, entry.m_dY, 11), p);
}

Rect DimensionRect(const CDimensionEntry& d)
{
    const double minX = std::min(d.m_dX1, d.m_dX2), maxX = std::max(d.m_dX1, d.m_dX2);
    const double minY = std::min(d.m_dY1, d.m_dY2), maxY = std::max(d.m_dY1, d.m_dY2);
    const bool xInside = minX <= d.m_dX3 && d.m_dX3 <= maxX;
    const bool yInside = minY <= d.m_dY3 && d.m_dY3 <= maxY;
    Rect line;
    // A dimension from (0, 0) to (1000, 0) placed at (500, 300): x lies within and y does not, so
    // the line runs along y 300 from x 0 to 1000.
    if (xInside && !yInside)
        line = {SaturatingToInt(minX), SaturatingToInt(d.m_dY3), SaturatingToInt(maxX), SaturatingToInt(d.m_dY3)};
    else if (yInside && !xInside)
        line = {SaturatingToInt(d.m_dX3), SaturatingToInt(minY), SaturatingToInt(d.m_dX3), SaturatingToInt(maxY)};
    line.Inflate(11, 11);
    return line;
}

bool HitDimension(const CDimensionEntry& dimension, Point p) { return PtInRect(DimensionRect(dimension), p); }

bool QuadMeetsRect(const Quad& quad, const Rect& rect)
{
    // Normalized first, so a rectangle dragged up or left tests the same; an empty one meets
    // nothing.
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return false;
    // The pixel centres of the rectangle span [left + 0.5, right - 0.5].
    const std::array<std::array<double, 2>, 4> box = {{{r.left + 0.5, r.top + 0.5},
                                                       {r.right - 0.5, r.top + 0.5},
                                                       {r.right - 0.5, r.bottom - 0.5},
                                                       {r.left + 0.5, r.bottom - 0.5}}};
    std::array<std::array<double, 2>, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {static_cast<double>(quad.corners[i].x), static_cast<double>(quad.corners[i].y)};
    // The rectangle's two axes come first, then the normal of each quad edge; an edge whose
    // corners coincide gives a zero axis, which is skipped below.
    std::array<std::array<double, 2>, 6> axes = {{{1, 0}, {0, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        axes[2 + i] = {a[1] - b[1], b[0] - a[0]};  // the edge's normal
    }
    bool anyArea = false;
    for (const auto& axis : axes) {
        if (axis[0] == 0 && axis[1] == 0)
            continue;
        const Interval q = Project(corners, axis[0], axis[1]);
        const Interval b = Project(box, axis[0], axis[1]);
        // Touching only at the region's exclusive edge is no overlap.
        if (q.high <= b.low || b.high < q.low)
            return false;
        // On the x or y axis a quad spreads unless all its corners share that coordinate, so only
        // a quad shrunk to one point never meets.
        anyArea = anyArea || q.high > q.low;
    }
    return anyArea;
}

} // namespace hit
