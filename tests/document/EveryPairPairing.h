#pragma once
// The plain pairing of connection points that the grid of the derivation's
// pairing must equal: every point compared with every later one.

#include "document/ConnectionPointPairing.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

// Each point in order takes the first later free point closer than the
// distance that `accepts` allows.
inline std::vector<std::ptrdiff_t> PairEveryPair(const std::vector<PointPosition>& points,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    std::vector<std::ptrdiff_t> partner(points.size(), kOpenEnd);
    for (std::size_t a = 0; a < points.size(); ++a) {
        if (partner[a] == kTaken)
            continue;
        for (std::size_t b = a + 1; b < points.size(); ++b) {
            if (partner[b] == kTaken)
                continue;
            const double dx = points[a].x - points[b].x;
            const double dy = points[a].y - points[b].y;
            if (!(std::sqrt(dx * dx + dy * dy) < 5.0) || !accepts(a, b))
                continue;
            partner[a] = static_cast<std::ptrdiff_t>(b);
            partner[b] = kTaken;
            break;
        }
    }
    return partner;
}
