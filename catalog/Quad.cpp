/*
 * Tests pixel centres by counting edge crossings of a ray, and boxes the corners only when their
 * signed area is non-zero.
 */
#include "catalog/Quad.h"

#include <algorithm>
#include <cstdint>

bool Quad::Contains(platform::Point p) const
{
    // For corners (0,0),(2,0),(2,2),(0,2), pixel (1,1) tests (1.5,1.5) and is inside, while pixel
    // (2,1) tests (2.5,1.5) and is not.
    const double x = p.x + 0.5, y = p.y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const double xi = corners[i].x, yi = corners[i].y, xj = corners[j].x, yj = corners[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

platform::Rect Quad::BoundingRect() const
{
    // The shoelace sum uses 64 bits so that products of int coordinates cannot overflow; zero
    // means the corners are collinear or coincide.
    int64_t twiceArea = 0;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        twiceArea += static_cast<int64_t>(corners[j].x) * corners[i].y - static_cast<int64_t>(corners[i].x) * corners[j].y;
    if (twiceArea == 0)
        return {};
    platform::Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const platform::Point& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.top = std::min(box.top, corner.y);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::max(box.bottom, corner.y);
    }
    return box;
}
