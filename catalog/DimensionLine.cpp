/*
 * Draws a dimension: two extension lines from the measured points, the dimension line between
 * them, a centred length label and two filled arrowheads. DrawDimensionLine decides from where the
 * reference point lies whether the dimension runs horizontally or vertically, orders the two
 * points, and hands them to DrawAlongAxis. AxisFrame maps (along, across) pairs to device x and y,
 * so a single drawing routine serves both orientations. The font, text alignment and background
 * mode are put back right after the label is drawn.
 */
#include "catalog/DimensionLine.h"

#include "platform/Canvas.h"
#include "platform/NumberFormat.h"
#include "support/ProgramOptions.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

using platform::Point;

int64_t Trunc(double value)
{
    return platform::SaturatingToInt(value);
}

std::string Label(double length, int32_t unit)
{
    // Lengths arrive in millimetres: 1234 gives "123.4 cm", 254 in inches gives "10.0 \"", and any
    // other unit code falls to the millimetre form.
    switch (unit) {
    case kDimensionUnitCentimetres:
        return platform::FormatText("%.1f cm", length / 10.0);
    case kDimensionUnitInches:
        return platform::FormatText("%.1f \"", length / 25.4);
    default:
        return platform::FormatText("%.0f mm", length);
    }
}

// A dimension described along its measuring axis and across it, so one
// routine draws both orientations.
class AxisFrame {
public:
    explicit AxisFrame(bool vertical) : m_vertical(vertical) {}

    bool Vertical() const { return m_vertical; }

    Point ToDevice(int64_t along, int64_t across) const
    {
        // Clamping keeps far off-screen values from wrapping when narrowed to 32 bits.
        const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        return m_vertical ? Point{clamp(across), clamp(along)} : Point{clamp(along), clamp(across)};
    }
    void Line(platform::Canvas& canvas, int64_t along1, int64_t across1, int64_t along2, int64_t across2) const
    {
        const Point from = ToDevice(along1, across1), to = ToDevice(along2, across2);
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    }

private:
    bool m_vertical;
};

// a1 <= a2 along the axis, c1 and c2 across it, the line at `line` across.
void DrawAlongAxis(platform::Canvas& canvas, const AxisFrame& frame, double a1, double c1, double a2, double c2,
                   double line, double length, int32_t unit)
{
    const double perMillimetre = canvas.LogPixelsX() / 25.4;
    // At 96 dpi: 3.78 pixels per millimetre, a tick of 2 and an arrow length of 11 pixels.
    const int64_t tick = Trunc(perMillimetre * 0.7);
    int64_t arrow = Trunc(perMillimetre * 3.0);

    const int64_t ia1 = Trunc(a1), ic1 = Trunc(c1), ia2 = Trunc(a2), ic2 = Trunc(c2), il = Trunc(line);
    // Both points lie on the same side of the line: below it (right of a
    // vertical one) or above it. The extensions pass the line by a tick.
    const bool pointsBelow = c1 > line;
    const int64_t extensionEnd = pointsBelow ? il - tick : il + tick;
    frame.Line(canvas, ia1, ic1, ia1, extensionEnd);
    frame.Line(canvas, ia2, ic2, ia2, extensionEnd);
    frame.Line(canvas, ia1, il, ia2, il);

    platform::Font font = platform::PointFont(80, "Arial", canvas.LogPixelsY());
    if (frame.Vertical())
        font.escapement = 900; // reads upwards
    const platform::Font oldFont = canvas.SelectFont(font);
    const unsigned oldAlign = canvas.SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
    const platform::BkMode oldMode = canvas.SetBkMode(platform::BkMode::Transparent);
    const std::string text = Label(length, unit);
    const platform::Size extent = canvas.GetTextExtent(text);
    // The text goes on the side of the line away from the points.
    const int64_t labelAlong = ia1 + Trunc((a2 - a1) * 0.5);
    // The top-aligned text sits on the far side: above the line (its extent ending at the line)
    // when the points are below, otherwise just under it.
    const Point labelAt = frame.ToDevice(labelAlong, pointsBelow ? il - extent.cy : il);
    canvas.TextOut(labelAt.x, labelAt.y, text);
    canvas.SetBkMode(oldMode);
    canvas.SetTextAlign(oldAlign);
    canvas.SelectFont(oldFont);

    // Too short for label and arrows: the arrowheads point inwards from
    // outside.
    if (extent.cx + 2 * arrow > ia2 - ia1)
        arrow = -arrow;
    // Each arrowhead is a triangle with its tip on an extension line and a base two ticks wide.
    const std::array<Point, 3> first = {frame.ToDevice(ia1, il), frame.ToDevice(ia1 + arrow, il - tick),
                                        frame.ToDevice(ia1 + arrow, il + tick)};
    const std::array<Point, 3> second = {frame.ToDevice(ia2, il), frame.ToDevice(ia2 - arrow, il - tick),
                                         frame.ToDevice(ia2 - arrow, il + tick)};
    canvas.Polygon(first);
    canvas.Polygon(second);
}

bool Within(double value, double a, double b)
{
    // Inclusive on both ends and independent of the order of a and b.
    return value >= std::min(a, b) && value <= std::max(a, b);
}

} // namespace

void DrawDimensionLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double px, double py,
                       double lengthX, double lengthY, int32_t unit)
{
    // Horizontal when px lies within the x span and py outside the y span, vertical in the
    // mirrored case; a reference point inside both spans or outside both draws nothing.
    if (Within(px, x1, x2) && !Within(py, y1, y2)) {
        if (x1 > x2) {
            // Both coordinates are swapped together so each point stays whole while a1 <= a2
            // holds.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The label shows the length it is given, not the device distance between the points.
        DrawAlongAxis(canvas, AxisFrame(false), x1, y1, x2, y2, py, lengthX, unit);
    } else if (Within(py, y1, y2) && !Within(px, x1, x2)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        DrawAlongAxis(canvas, AxisFrame(true), y1, x1, y2, x2, px, lengthY, unit);
    }
}

void DrawDimensionLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double px, double py,
                       double lengthX, double lengthY)
{
    // g_nDimensionUnit is only meaningful after the options have been loaded.
    EnsureOptionsLoaded();
    DrawDimensionLine(canvas, x1, y1, x2, y2, px, py, lengthX, lengthY, g_nDimensionUnit);
}
