#pragma once
// Where drawing points appear in the view's client area, and back.
//
// A drawing point (x, y) is shown at (x * zoom - hsp, y * zoom - vsp), hsp
// and vsp being the scroll positions in pixels. The painting code truncates
// in two different orders, and both are kept because they land one pixel
// apart at, say, zoom 2 with an odd scroll position:
//   - Painted: objects, texts, info boxes, descriptions and numbers subtract
//     the scroll position in whole drawing units first,
//     trunc(zoom * (x - trunc(hsp / zoom)));
//   - Marker: connection markers subtract it in pixels after truncating,
//     trunc(zoom * x) - hsp;
//   - Client: dimensions and the dimension preview keep zoom * x - hsp in
//     doubles and truncate last, if at all.
// Every truncation saturates at the int range, so no zoom, however large,
// overflows.

#include "platform/Rect.h"

#include <cstdint>

struct ViewCoords {
    double zoom = 1.0;  // pixels per drawing unit
    int32_t hsp = 0;    // horizontal scroll position, pixels
    int32_t vsp = 0;    // vertical scroll position, pixels

    // The drawing point under a client pixel: trunc((px + hsp) / zoom).
    platform::Point ClientToDrawing(platform::Point client) const;
    // The scroll position in whole drawing units: (trunc(hsp / zoom),
    // trunc(vsp / zoom)).
    platform::Point ScrollInDrawing() const;

    platform::Point Painted(double x, double y) const;
    platform::Point Marker(double x, double y) const;
    double ClientX(double x) const { return zoom * x - hsp; }
    double ClientY(double y) const { return zoom * y - vsp; }
};
