#include "document/ConnectionPointPairing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace {

// Coordinates fall into half cells as wide as the distance; two half cells
// side by side make a cell. A point in the left half of its cell can only
// meet points in its own cell or the one to the left, so four cells are
// looked at, not nine.
//
// Half-cell numbers are clamped far inside int32_t, so a neighbour of a cell
// never overflows; clamping only merges far-away cells, and two points that
// meet still lie in the same or neighbouring cells.
constexpr double kHalfCellLimit = 1 << 30;

int32_t HalfCellOf(double coordinate)
{
    return static_cast<int32_t>(std::clamp(std::floor(coordinate / kConnectionDistance), -kHalfCellLimit, kHalfCellLimit));
}

uint64_t CellKey(int32_t cx, int32_t cy)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

uint64_t CellKeyOf(const PointPosition& p)
{
    return CellKey(HalfCellOf(p.x) >> 1, HalfCellOf(p.y) >> 1);
}

bool IsFinite(const PointPosition& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

bool PointsMeet(const PointPosition& a, const PointPosition& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy) < kConnectionDistance;
}

std::size_t ConnectionPointPairing::SlotOf(uint64_t cell) const
{
    // Columns of cells are scattered, but a cell's neighbours within its
    // column get neighbouring slots.
    const std::size_t mask = m_slots.size() - 1;
    const uint64_t home = (cell >> 32) * 0x9E3779B97F4A7C15ull + (cell & 0xFFFFFFFFu);
    for (std::size_t at = static_cast<std::size_t>(home) & mask;; at = (at + 1) & mask) {
        if (m_slots[at] == kNoGroup || m_groupCell[m_slots[at]] == cell)
            return at;
    }
}

// The points grouped by cell, within a cell in runs of one kind each
// ascending: a few flat arrays, built in about linear time however many
// cells there are.
void ConnectionPointPairing::BuildGrid(std::span<const PointPosition> points, std::span<const std::size_t> kinds)
{
    const std::size_t count = points.size();
    // At most two thirds full.
    m_slots.assign(std::bit_ceil(count + count / 2 + 2), kNoGroup);
    m_groupOf.assign(count, kNoGroup);
    m_groupBegin.clear();
    m_groupCell.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsFinite(points[i]))
            continue;
        const uint64_t cell = CellKeyOf(points[i]);
        uint32_t& group = m_slots[SlotOf(cell)];
        if (group == kNoGroup) {
            group = static_cast<uint32_t>(m_groupCell.size());
            m_groupCell.push_back(cell);
            m_groupBegin.push_back(0);
        }
        m_groupOf[i] = group;
        ++m_groupBegin[group];
    }
    // Counts to the ends of the groups; then each point, last first, to the
    // place before its group's end, which leaves every group's entry at its
    // begin and its points ascending.
    uint32_t finite = 0;
    for (uint32_t& end : m_groupBegin)
        end = finite += end;
    m_points.resize(finite);
    for (std::size_t i = count; i-- > 0;) {
        if (m_groupOf[i] != kNoGroup)
            m_points[--m_groupBegin[m_groupOf[i]]] = static_cast<uint32_t>(i);
    }
    m_groupBegin.push_back(finite);

    // Runs of one kind, each ascending. A stable sort would take a buffer
    // from the heap for every cell.
    const auto byKind = [&](uint32_t a, uint32_t b) { return std::tie(kinds[a], a) < std::tie(kinds[b], b); };
    m_runEnd.resize(finite);
    for (std::size_t group = 0; group + 1 < m_groupBegin.size(); ++group) {
        const uint32_t begin = m_groupBegin[group];
        const uint32_t end = m_groupBegin[group + 1];
        std::sort(m_points.begin() + begin, m_points.begin() + end, byKind);
        for (uint32_t at = end; at-- > begin;)
            m_runEnd[at] = at + 1 < end && kinds[m_points[at]] == kinds[m_points[at + 1]] ? m_runEnd[at + 1] : at + 1;
    }
    m_position.resize(count);
    for (uint32_t at = 0; at < finite; ++at)
        m_position[m_points[at]] = at;
    m_nextFree.resize(finite + 1);
    for (uint32_t at = 0; at <= finite; ++at)
        m_nextFree[at] = at;
}

// For each run of one kind in the cell: its first point after `after` that
// is not taken and that `fits`, appended to the heads.
template <typename Fits>
void ConnectionPointPairing::FirstOfEachKind(uint64_t cell, std::size_t after, const Fits& fits)
{
    const uint32_t group = m_slots[SlotOf(cell)];
    if (group == kNoGroup)
        return;
    for (uint32_t run = m_groupBegin[group], end = m_groupBegin[group + 1]; run < end; run = m_runEnd[run]) {
        const auto first = m_points.begin();
        uint32_t at = static_cast<uint32_t>(std::upper_bound(first + run, first + m_runEnd[run], after) - first);
        for (at = NextFree(at); at < m_runEnd[run] && !fits(m_points[at]); at = NextFree(at + 1)) {
        }
        if (at < m_runEnd[run])
            m_heads.push_back(m_points[at]);
    }
}

// The first position from `at` on whose point is not taken.
uint32_t ConnectionPointPairing::NextFree(uint32_t at)
{
    while (m_nextFree[at] != at) {
        m_nextFree[at] = m_nextFree[m_nextFree[at]];
        at = m_nextFree[at];
    }
    return at;
}

const std::vector<std::ptrdiff_t>& ConnectionPointPairing::Pair(std::span<const PointPosition> points,
                                                                std::span<const std::size_t> kinds,
                                                                const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    if (points.size() > kNoGroup - 1)
        throw std::length_error("too many connection points");
    BuildGrid(points, kinds);
    m_partner.assign(points.size(), kOpenEnd);
    for (std::size_t a = 0; a < points.size(); ++a) {
        if (m_partner[a] == kTaken || !IsFinite(points[a]))
            continue;
        const int32_t hx = HalfCellOf(points[a].x);
        const int32_t hy = HalfCellOf(points[a].y);
        // The neighbour column and row on the side of the half the point is in.
        const int32_t cx = hx >> 1;
        const int32_t cy = hy >> 1;
        const int32_t nx = (hx & 1) ? cx + 1 : cx - 1;
        const int32_t ny = (hy & 1) ? cy + 1 : cy - 1;
        const auto meets = [&](std::size_t b) { return PointsMeet(points[a], points[b]); };
        m_heads.clear();
        for (const uint64_t cell : {CellKey(cx, cy), CellKey(cx, ny), CellKey(nx, cy), CellKey(nx, ny)})
            FirstOfEachKind(cell, a, meets);
        // The first later point in list order that the caller accepts; a
        // refused head stands for every later point of its kind.
        std::sort(m_heads.begin(), m_heads.end());
        for (const uint32_t b : m_heads) {
            if (accepts(a, b)) {
                m_partner[a] = static_cast<std::ptrdiff_t>(b);
                m_partner[b] = kTaken;
                m_nextFree[m_position[b]] = m_position[b] + 1;
                break;
            }
        }
    }
    return m_partner;
}

std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    std::vector<std::size_t> kinds(points.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = i;
    return PairConnectionPoints(points, kinds, accepts);
}

std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 std::span<const std::size_t> kinds,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts)
{
    return ConnectionPointPairing().Pair(points, kinds, accepts);
}
