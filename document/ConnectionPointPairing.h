#pragma once
// Which connection points of a drawing meet: each point, in list order,
// takes the first later point that is still free, lies closer than
// kConnectionDistance and that the caller accepts. A point is in at most one
// pair; a point taken by an earlier one is not paired again.
//
// The result is exactly that of comparing every point with every later one,
// but the points are looked up in a grid of cells as wide as the distance,
// so the work grows with the number of points, not with its square.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

inline constexpr double kConnectionDistance = 5.0;

struct PointPosition {
    double x = 0;
    double y = 0;
};

// The partner of each point: the index of the later point it took, or
// kOpenEnd, or kTaken when an earlier point took it. `accepts(a, b)` is asked
// for a < b only, in the order of b. Points with a coordinate that is not a
// finite number meet nothing.
inline constexpr std::ptrdiff_t kOpenEnd = -1;
inline constexpr std::ptrdiff_t kTaken = -2;
std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts);
// The same, where `accepts(a, b)` depends on kinds[a] and kinds[b] only (one
// kind per catalogue point): once a point refused a kind it is not offered
// that kind again, so thousands of points at one place cost what a few do.
std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 std::span<const std::size_t> kinds,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts);

// True when the points lie closer than kConnectionDistance (the Euclidean
// distance, computed as the square root of the summed squares).
bool PointsMeet(const PointPosition& a, const PointPosition& b);
