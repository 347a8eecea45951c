#pragma once
// Which connection points of a drawing meet: each point, in list order,
// takes the first later point that is still free, lies closer than
// kConnectionDistance and that the caller accepts. A point is in at most one
// pair; a point taken by an earlier one is not paired again.
//
// The result is exactly that of comparing every point with every later one,
// but the points are looked up in a grid of cells twice as wide as the
// distance, so the work grows with the number of points, not with its square.

#include <cstddef>
#include <cstdint>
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

// The pairing with its working memory. The derivation runs after every edit;
// a holder that pairs again and again keeps one of these, so the arrays of a
// large drawing are not taken from the system and faulted in anew each time.
class ConnectionPointPairing {
public:
    // The same, where `accepts(a, b)` depends on kinds[a] and kinds[b] only
    // (one kind per catalogue point): once a point refused a kind it is not
    // offered that kind again, so thousands of points at one place cost what
    // a few do. The result lasts until the next call. Throws
    // std::length_error for more than 2^32 - 2 points.
    const std::vector<std::ptrdiff_t>& Pair(std::span<const PointPosition> points,
                                            std::span<const std::size_t> kinds,
                                            const std::function<bool(std::size_t, std::size_t)>& accepts);

private:
    void BuildGrid(std::span<const PointPosition> points, std::span<const std::size_t> kinds);
    template <typename Fits>
    void FirstOfEachKind(uint64_t cell, std::size_t after, const Fits& fits);
    uint32_t NextFree(uint32_t at);
    std::size_t SlotOf(uint64_t cell) const;

    static constexpr uint32_t kNoGroup = UINT32_MAX;

    // An open-addressing table from a cell to its group of points. Its slots
    // hold only the group, so the table of a large drawing stays in cache;
    // the group's cell says whether a slot is the one looked for.
    std::vector<uint32_t> m_slots;
    std::vector<uint64_t> m_groupCell;   // per group: its cell
    // Groups are numbered in the order their first point comes, so walking
    // the points in list order walks these arrays almost in order too.
    std::vector<uint32_t> m_groupOf;     // per point: its group
    std::vector<uint32_t> m_groupBegin;  // per group: its first position; one past the end last
    std::vector<uint32_t> m_points;      // per position: the point, by group, in runs of one kind
    std::vector<uint32_t> m_runEnd;      // per position: the end of its run
    std::vector<uint32_t> m_position;    // per point: its position
    std::vector<uint32_t> m_nextFree;    // per position: itself, or a later one
    std::vector<uint32_t> m_heads;
    std::vector<std::ptrdiff_t> m_partner;
};

// One pairing, each point a kind of its own: nothing is assumed about
// `accepts`.
std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts);
// One pairing of points with kinds (see ConnectionPointPairing::Pair).
std::vector<std::ptrdiff_t> PairConnectionPoints(std::span<const PointPosition> points,
                                                 std::span<const std::size_t> kinds,
                                                 const std::function<bool(std::size_t, std::size_t)>& accepts);

// True when the points lie closer than kConnectionDistance (the Euclidean
// distance, computed as the square root of the summed squares).
bool PointsMeet(const PointPosition& a, const PointPosition& b);
