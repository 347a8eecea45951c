#pragma once
// The outline a placed object covers: its symbol box turned about a corner,
// as four integer corners in order around the box.
//
// It answers what the drawing asks of an object's region: whether a pixel
// lies inside (even-odd rule, tested at the pixel's centre, so an unturned
// box holds exactly the pixels [left, right) x [top, bottom), as a device
// region does) and the box around it (right and bottom exclusive: the box of
// the corners, which is a device region's box whenever the outline is
// axis-aligned; a turned outline's region may be a pixel smaller).

#include "platform/Rect.h"

#include <array>

struct Quad {
    std::array<platform::Point, 4> corners{};

    // True when the centre of pixel p lies inside.
    bool Contains(platform::Point p) const;
    // The box of the corners; all zero when the outline encloses no area.
    platform::Rect BoundingRect() const;
};
