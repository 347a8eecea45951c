#pragma once
// A rectangle on the desktop in pixels (a window's frame, a display's work
// area), wx-free so the rules that place windows are tested headless.

#include <algorithm>
#include <cstdint>

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// The area two rectangles share (0 when apart); wide enough for any ints.
inline int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t right = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t bottom = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}
