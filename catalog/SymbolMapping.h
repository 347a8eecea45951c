#pragma once
// Where a point of a symbol lands when the symbol is placed, in doubles: the
// one rule of the screen, the printed page and the DXF export.
//
// Symbol coordinates have y up, the placed result y down. The line box of a
// symbol (lines only, see GetShapeBounds) is its reference: its lower-left
// corner is the pivot, a point is turned about it by the placement's angle
// (counter-clockwise in the symbol's coordinates, clockwise as placed), then
// scaled along the placed axes by the symbol's width and height over the
// box's extent, then moved so that the box's top-left corner lies on the
// origin. The screen and the page truncate the results to device units; the
// DXF export writes them as they are.

#include "catalog/CDxfObject.h"

struct SymbolBox {
    double minX = kUnsetShapeBound, minY = kUnsetShapeBound;
    double maxX = kUnsetShapeBound, maxY = kUnsetShapeBound;

    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    // Line ends right of this move when a variable-length symbol stretches.
    double MidX() const { return Width() * 0.5 + minX; }
    // A symbol without lines has no box.
    bool IsUnset() const
    {
        return minX == kUnsetShapeBound || minY == kUnsetShapeBound || maxX == kUnsetShapeBound ||
               maxY == kUnsetShapeBound;
    }
};

// The line box of the shapes; unset when there is no line.
SymbolBox LineBoxOf(const DxfObjectList& shapes);

struct SymbolPoint {
    double x = 0;
    double y = 0;
};

class SymbolMapping {
public:
    // The symbol `width` x `height` drawing units large, its line box `box`,
    // turned by `angle` degrees, at (x, y) in drawing units, all times
    // `scale` (device units per drawing unit). A symbol without lines counts
    // as a box at 0 without extent, and an axis without extent is scaled by
    // `scale` alone, so no factor is infinite or undefined.
    SymbolMapping(const SymbolBox& box, double width, double height, double scale, double x, double y, double angle);

    // The point's offset from the pivot, turned (y up).
    SymbolPoint Turned(double px, double py) const;
    // The point placed (y down, origin included).
    SymbolPoint Map(double px, double py) const;

    double PivotX() const { return m_pivotX; }
    double PivotY() const { return m_pivotY; }
    double ScaleX() const { return m_sx; }
    double ScaleY() const { return m_sy; }
    // The placed height of the box.
    double Height() const { return m_height; }
    double OriginX() const { return m_x0; }
    double OriginY() const { return m_y0; }
    double Angle() const { return m_angle; }

private:
    double m_pivotX = 0, m_pivotY = 0;
    double m_sx, m_sy;
    double m_height = 0;
    double m_x0, m_y0;
    double m_angle;
};

// A line end's x as a variable-length symbol draws it: right of `midX` it
// moves right by `stretch` (the extra width; 0 moves nothing), kept as the
// float the shapes hold.
inline float StretchedX(float x, double midX, double stretch)
{
    return x > midX ? static_cast<float>(x + stretch) : x;
}
