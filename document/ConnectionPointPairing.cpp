#include "document/ConnectionPointPairing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Cell coordinates are clamped far inside int32_t, so a neighbour of a cell
// never overflows; clamping only merges far-away cells, and two points that
// meet still lie in the same or neighbouring cells.
constexpr double kCellLimit = 1 << 30;

int32_t CellOf(double coordinate)
{
    return static_cast<int32_t>(std::clamp(std::floor(coordinate / kConnectionDistance), -kCellLimit, kCellLimit));
}

uint64_t CellKey(int32_t cx, int32_t cy)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

bool IsFinite(const PointPosition& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The points grouped by cell, ascending within a cell, with an
// open-addressing table from a cell to its group: a few flat arrays, built
// in linear time, however many cells there are (the derivation runs after
// every edit).
class CellGrid {
public:
    explicit CellGrid(std::span<const PointPosition> points)
    {
        std::vector<uint64_t> keys(points.size());
        std::size_t finite = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (IsFinite(points[i])) {
                keys[i] = CellKey(CellOf(points[i].x), CellOf(points[i].y));
                ++finite;
            }
        }
        // At most two thirds full; small slots, so the table stays in cache.
        m_slots.assign(std::bit_ceil(finite + finite / 2 + 2), Slot{});
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (IsFinite(points[i])) {
                Slot& slot = SlotOf(keys[i]);
                slot.key = keys[i];
                ++slot.count;
            }
        }
        std::vector<uint32_t> fill(m_slots.size());
        uint32_t next = 0;
        for (std::size_t s = 0; s < m_slots.size(); ++s) {
            m_slots[s].begin = fill[s] = next;
            next += m_slots[s].count;
        }
        m_points.resize(finite);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (IsFinite(points[i]))
                m_points[fill[static_cast<std::size_t>(&SlotOf(keys[i]) - m_slots.data())]++] = i;
        }
    }

    // The points of a cell, in ascending order.
    std::span<const std::size_t> PointsIn(uint64_t key) const
    {
        const Slot& slot = SlotOf(key);
        return std::span<const std::size_t>(m_points).subspan(slot.begin, slot.count);
    }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t begin = 0;
        uint32_t count = 0;  // 0: a free slot
    };

    // The cell's slot, or the free slot where it would go.
    Slot& SlotOf(uint64_t key) { return const_cast<Slot&>(std::as_const(*this).SlotOf(key)); }
    const Slot& SlotOf(uint64_t key) const
    {
        // Rows of cells are scattered, but a cell's neighbours within its
        // row get neighbouring slots: fewer cache misses per point.
        const std::size_t mask = m_slots.size() - 1;
        const uint64_t home = (key >> 32) * 0x9E3779B97F4A7C15ull + (key & 0xFFFFFFFFu);
        for (std::size_t at = static_cast<std::size_t>(home) & mask;; at = (at + 1) & mask) {
            if (m_slots[at].count == 0 || m_slots[at].key == key)
                return m_slots[at];
        }
    }

    std::vector<std::size_t> m_points;
    std::vector<Slot> m_slots;
};

} // namespace

bool PointsMeet(const PointPosition& a, const PointPosition& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy) < kConnectionDistance;
}

std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    std::vector<std::ptrdiff_t> partner(points.size(), kOpenEnd);
    const CellGrid grid(points);
    std::vector<std::size_t> candidates;
    for (std::size_t a = 0; a < points.size(); ++a) {
        if (partner[a] == kTaken || !IsFinite(points[a]))
            continue;
        const int32_t cx = CellOf(points[a].x);
        const int32_t cy = CellOf(points[a].y);
        candidates.clear();
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const std::span<const std::size_t> cell = grid.PointsIn(CellKey(cx + dx, cy + dy));
                for (auto it = std::upper_bound(cell.begin(), cell.end(), a); it != cell.end(); ++it) {
                    if (partner[*it] != kTaken && PointsMeet(points[a], points[*it]))
                        candidates.push_back(*it);
                }
            }
        }
        // The first later point in list order that the caller accepts.
        std::sort(candidates.begin(), candidates.end());
        for (const std::size_t b : candidates) {
            if (accepts(a, b)) {
                partner[a] = static_cast<std::ptrdiff_t>(b);
                partner[b] = kTaken;
                break;
            }
        }
    }
    return partner;
}
