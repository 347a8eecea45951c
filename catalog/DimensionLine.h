#pragma once
// One dimension of the drawing: two measured points, extension lines from
// them to the dimension line, filled arrowheads at both ends and the measured
// length as a label.
//
// Points are device pixels (y down); the lengths are drawing units
// (millimetres), shown in the user's unit. The dimension is horizontal when
// the line's position lies between the points in x and outside them in y,
// vertical the other way round; in every other case (bounds inclusive)
// nothing is drawn. Tick and arrow sizes follow the device's resolution, the
// label is an 8-point "Arial" (turned to read upwards on a vertical line)
// drawn transparently in the canvas's text colour; lines and arrowheads use
// the canvas's pen and brush. The font, text alignment and background mode
// are restored afterwards.

#include <cstdint>

namespace platform {
class Canvas;
}

// Values of the "DimensionUnit" option; any other value means millimetres.
inline constexpr int32_t kDimensionUnitCentimetres = 1;
inline constexpr int32_t kDimensionUnitInches = 2;

// (x1, y1), (x2, y2): the measured points; (px, py): where the dimension line
// runs; lengthX, lengthY: the distances the label shows for a horizontal and
// a vertical dimension.
void DrawDimensionLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double px, double py,
                       double lengthX, double lengthY, int32_t unit);
// The same in the unit the user chose (the options are read on first use).
void DrawDimensionLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double px, double py,
                       double lengthX, double lengthY);
