#pragma once
// Integer device geometry with the conventions of the drawing code: y grows
// downwards, and a rectangle holds its left and top edges but not its right
// and bottom edges, so its width is right - left.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Saturated at the int32_t range, so extreme corners never overflow.
    int32_t Width() const { return Span(left, right); }
    int32_t Height() const { return Span(top, bottom); }
    // No pixel inside: zero or negative width or height.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // The same rectangle with left <= right and top <= bottom.
    Rect Normalized() const;
    // Both saturate at the int32_t range: coordinates may come from files.
    void Offset(int32_t dx, int32_t dy);
    // Grows every side by (dx, dy); negative values shrink.
    void Inflate(int32_t dx, int32_t dy);

    friend bool operator==(const Rect&, const Rect&) = default;

private:
    static int32_t Span(int32_t from, int32_t to) { return Add(to, -static_cast<int64_t>(from)); }
    static int32_t Add(int32_t value, int64_t delta)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value + delta, INT32_MIN, INT32_MAX));
    }
};

inline Rect Rect::Normalized() const
{
    Rect r = *this;
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

inline void Rect::Offset(int32_t dx, int32_t dy)
{
    left = Add(left, dx);
    right = Add(right, dx);
    top = Add(top, dy);
    bottom = Add(bottom, dy);
}

inline void Rect::Inflate(int32_t dx, int32_t dy)
{
    left = Add(left, -static_cast<int64_t>(dx));
    right = Add(right, dx);
    top = Add(top, -static_cast<int64_t>(dy));
    bottom = Add(bottom, dy);
}

// The smallest rectangle holding both, as Windows' UnionRect: an empty
// rectangle counts for nothing, and two empty ones give (0, 0, 0, 0).
inline Rect UnionRect(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? Rect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The part both hold, as Windows' IntersectRect: (0, 0, 0, 0) when they
// share no pixel.
inline Rect IntersectRect(const Rect& a, const Rect& b)
{
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Rect{} : r;
}

// The left and top edges are inside, the right and bottom edges are not.
inline bool PtInRect(const Rect& rect, Point p)
{
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

} // namespace platform
