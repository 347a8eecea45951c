/*
 * Builds a symbol's placement mapping from its line box and applies it: Turned rotates about the
 * box's lower-left corner, and Map scales, flips y and offsets.
 */
#include "catalog/SymbolMapping.h"

#include <cmath>

SymbolBox LineBoxOf(const DxfObjectList& shapes)
{
    SymbolBox box;
    GetShapeBounds(shapes, box.minX, box.minY, box.maxX, box.maxY);
    return box;
}

SymbolMapping::SymbolMapping(const SymbolBox& box, double width, double height, double scale, double x, double y,
                             double angle)
    : m_sx(scale), m_sy(scale), m_x0(scale * x), m_y0(scale * y), m_angle(angle)
{
    if (box.IsUnset())
        return;
    m_pivotX = box.minX;
    m_pivotY = box.minY;
    // An axis without extent keeps the plain scale; a box 10 wide with width 20 and scale 2 gives
    // m_sx 4.
    if (box.Width() != 0)
        m_sx = width / box.Width() * scale;
    if (box.Height() != 0)
        m_sy = height / box.Height() * scale;
    m_height = m_sy * box.Height();
}

SymbolPoint SymbolMapping::Turned(double px, double py) const
{
    const double dx = px - m_pivotX;
    const double dy = py - m_pivotY;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double t = Radians(Degrees(std::atan2(dy, dx)) - m_angle);
    return {r * std::cos(t), r * std::sin(t)};
}

SymbolPoint SymbolMapping::Map(double px, double py) const
{
    const SymbolPoint turned = Turned(px, py);
    // Subtracting from m_height flips y: at angle 0 the box top lands on m_y0 and the pivot on
    // m_y0 + m_height.
    return {m_x0 + turned.x * m_sx, m_y0 + m_height - turned.y * m_sy};
}
