#include "document/ConnectionPointPairing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>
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

// The points grouped by cell, within a cell in runs of one kind each
// ascending, with an open-addressing table from a cell to its group: a few
// flat arrays, built in about linear time, however many cells there are (the
// derivation runs after every edit). Taken points are skipped in constant
// amortised time.
class CellGrid {
public:
    CellGrid(std::span<const PointPosition> points, std::span<const std::size_t> kinds)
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
        // Runs of one kind, each ascending. A stable sort would take a
        // buffer from the heap for every cell, each time the drawing changes.
        const auto byKind = [&](std::size_t a, std::size_t b) { return std::tie(kinds[a], a) < std::tie(kinds[b], b); };
        m_runEnd.resize(finite);
        for (const Slot& slot : m_slots) {
            const auto begin = m_points.begin() + slot.begin;
            std::sort(begin, begin + slot.count, byKind);
            for (uint32_t end = slot.begin + slot.count, at = end; at-- > slot.begin;)
                m_runEnd[at] = at + 1 < end && kinds[m_points[at]] == kinds[m_points[at + 1]] ? m_runEnd[at + 1] : at + 1;
        }
        m_position.resize(points.size());
        for (std::size_t at = 0; at < finite; ++at)
            m_position[m_points[at]] = at;
        m_nextFree.resize(finite + 1);
        for (std::size_t at = 0; at <= finite; ++at)
            m_nextFree[at] = at;
    }

    // For each run of one kind in the cell: its first point after `after`
    // that is not taken and that `fits`, appended to `heads`.
    template <typename Fits>
    void FirstOfEachKind(uint64_t key, std::size_t after, const Fits& fits, std::vector<std::size_t>& heads)
    {
        const Slot& slot = SlotOf(key);
        for (std::size_t run = slot.begin, end = slot.begin + slot.count; run < end; run = m_runEnd[run]) {
            const auto first = m_points.begin();
            std::size_t at = static_cast<std::size_t>(
                std::upper_bound(first + static_cast<std::ptrdiff_t>(run), first + m_runEnd[run], after) - first);
            for (at = NextFree(at); at < m_runEnd[run] && !fits(m_points[at]); at = NextFree(at + 1)) {
            }
            if (at < m_runEnd[run])
                heads.push_back(m_points[at]);
        }
    }

    void Take(std::size_t point) { m_nextFree[m_position[point]] = m_position[point] + 1; }

private:
    // The first position from `at` on whose point is not taken.
    std::size_t NextFree(std::size_t at)
    {
        while (m_nextFree[at] != at) {
            m_nextFree[at] = m_nextFree[m_nextFree[at]];
            at = m_nextFree[at];
        }
        return at;
    }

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
    std::vector<std::size_t> m_runEnd;    // per position: the end of its run
    std::vector<std::size_t> m_position;  // per point: its position
    std::vector<std::size_t> m_nextFree;  // per position: itself, or a later one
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
    // Every point a kind of its own: nothing is assumed about `accepts`.
    std::vector<std::size_t> kinds(points.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = i;
    return PairConnectionPoints(points, kinds, accepts);
}

std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 std::span<const std::size_t> kinds,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    std::vector<std::ptrdiff_t> partner(points.size(), kOpenEnd);
    CellGrid grid(points, kinds);
    std::vector<std::size_t> heads;
    for (std::size_t a = 0; a < points.size(); ++a) {
        if (partner[a] == kTaken || !IsFinite(points[a]))
            continue;
        const int32_t cx = CellOf(points[a].x);
        const int32_t cy = CellOf(points[a].y);
        const auto meets = [&](std::size_t b) { return PointsMeet(points[a], points[b]); };
        heads.clear();
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy)
                grid.FirstOfEachKind(CellKey(cx + dx, cy + dy), a, meets, heads);
        }
        // The first later point in list order that the caller accepts; a
        // refused head stands for every later point of its kind.
        std::sort(heads.begin(), heads.end());
        for (const std::size_t b : heads) {
            if (accepts(a, b)) {
                partner[a] = static_cast<std::ptrdiff_t>(b);
                partner[b] = kTaken;
                grid.Take(b);
                break;
            }
        }
    }
    return partner;
}
