// The pairing of connection points by distance, against the plain
// comparison of every point with every later one.

#include "EveryPairPairing.h"

#include "document/ConnectionPointPairing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(ConnectionPointPairing, DistanceLimitAndOrder)
{
    const auto all = [](std::size_t, std::size_t) { return true; };
    const std::vector<PointPosition> limit = {{0, 0}, {4.99, 0}, {100, 0}, {105, 0}, {200, 200}, {203, 204}};
    EXPECT_EQ(PairConnectionPoints(limit, all),
              (std::vector<std::ptrdiff_t>{1, kTaken, kOpenEnd, kOpenEnd, kOpenEnd, kOpenEnd}));

    // Three at one place: the first takes the second, the third stays open.
    const std::vector<PointPosition> three = {{7, 7}, {7, 7}, {7, 7}};
    EXPECT_EQ(PairConnectionPoints(three, all), (std::vector<std::ptrdiff_t>{1, kTaken, kOpenEnd}));

    // A refused partner is passed over for the next one in list order.
    const auto notSecond = [](std::size_t, std::size_t b) { return b != 1; };
    EXPECT_EQ(PairConnectionPoints(three, notSecond), (std::vector<std::ptrdiff_t>{2, kOpenEnd, kTaken}));

    // Not a number meets nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<PointPosition> odd = {{nan, 0}, {0, 0}, {inf, 0}, {1e300, 0}, {1e300, 1}, {0, nan}};
    EXPECT_EQ(PairConnectionPoints(odd, all),
              (std::vector<std::ptrdiff_t>{kOpenEnd, kOpenEnd, kOpenEnd, 4, kTaken, kOpenEnd}));
}

TEST(ConnectionPointPairing, EqualsTheComparisonOfEveryPairOnRandomLayouts)
{
    std::mt19937 random(20240611);
    // One pairing used for every round: what a round leaves behind must not
    // reach the next (the document pairs again after every edit).
    ConnectionPointPairing reused;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Points on a coarse grid, many exactly 5 apart or a hair nearer or
        // farther, some on the borders of cells and half cells and below
        // zero.
        std::uniform_int_distribution<int> grid(-6, 6);
        std::uniform_int_distribution<int> nudge(0, 5);
        std::uniform_int_distribution<int> count(1, 60);
        const double nudges[] = {0.0, 1e-9, -1e-9, 0.5, 2.5, 4.99};
        std::vector<PointPosition> points(static_cast<std::size_t>(count(random)));
        for (PointPosition& p : points) {
            p.x = grid(random) * 5.0 + nudges[nudge(random)];
            p.y = grid(random) * 2.5 + nudges[nudge(random)];
        }
        // A rule that refuses some pairs, so later candidates get their turn.
        const unsigned salt = random();
        const auto accepts = [salt](std::size_t a, std::size_t b) { return ((a * 31 + b * 17 + salt) % 5) != 0; };
        EXPECT_EQ(PairConnectionPoints(points, accepts), PairEveryPair(points, accepts));

        // A rule of kinds: the same result when each refused kind is asked
        // once per point.
        std::uniform_int_distribution<std::size_t> kind(0, 3);
        std::vector<std::size_t> kinds(points.size());
        for (std::size_t& k : kinds)
            k = kind(random);
        const auto byKind = [&](std::size_t a, std::size_t b) { return ((kinds[a] * 4 + kinds[b] + salt) % 3) != 0; };
        const std::vector<std::ptrdiff_t> everyPair = PairEveryPair(points, byKind);
        EXPECT_EQ(PairConnectionPoints(points, kinds, byKind), everyPair);
        EXPECT_EQ(reused.Pair(points, kinds, byKind), everyPair);
    }
}

// 40,000 points at one place, of two kinds that join only each other (the
// ends of 20,000 pipes dropped on one spot): in order, each free point takes
// the next free one of the other kind. Quadratic work would take minutes.
TEST(ConnectionPointPairing, ManyPointsAtOnePlaceStayFast)
{
    constexpr std::size_t kCount = 40000;
    const std::vector<PointPosition> points(kCount, PointPosition{12.5, -7.5});
    std::vector<std::size_t> kinds(kCount);
    for (std::size_t i = 0; i < kCount; ++i)
        kinds[i] = i % 2;
    std::size_t asked = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::ptrdiff_t> partner = PairConnectionPoints(points, kinds, [&](std::size_t a, std::size_t b) {
        ++asked;
        return kinds[a] != kinds[b];
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    for (std::size_t i = 0; i < kCount; i += 2) {
        EXPECT_EQ(partner[i], static_cast<std::ptrdiff_t>(i + 1));
        EXPECT_EQ(partner[i + 1], kTaken);
    }
    EXPECT_LE(asked, kCount);
}

} // namespace
