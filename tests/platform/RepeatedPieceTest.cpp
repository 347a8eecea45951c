// What a backend keeps of a repeated piece: a record per box and mapping,
// only the latest few, and none in a copy.

#include "platform/RepeatedPiece.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// An empty Record subtype gives Keep something to own; the tests only compare addresses.
struct Made : RepeatedPiece::Record {};

constexpr RepeatedPiece::Mapping kUpright{1, 0, 0, 1, 0, 0};
// This mapping differs from kUpright in five of its six terms, so a lookup must compare the
// mapping as well as the box.
constexpr RepeatedPiece::Mapping kTurned{0, -1, 1, 0, 0, 842};

} // namespace

TEST(RepeatedPiece, FindsTheRecordOfTheSameBoxAndMappingOnly)
{
    RepeatedPiece piece;
    const Rect box{10, 20, 130, 60};
    EXPECT_EQ(piece.Find(box, kUpright), nullptr);
    RepeatedPiece::Record& upright = piece.Keep(box, kUpright, std::make_unique<Made>());
    EXPECT_EQ(piece.Find(box, kUpright), &upright);
    EXPECT_EQ(piece.Find(box, kTurned), nullptr);
    // A box one unit off at the left is a different key, so boxes must match exactly.
    EXPECT_EQ(piece.Find({11, 20, 130, 60}, kUpright), nullptr);
    RepeatedPiece::Record& turned = piece.Keep(box, kTurned, std::make_unique<Made>());
    EXPECT_EQ(piece.Find(box, kTurned), &turned);
    EXPECT_EQ(piece.Find(box, kUpright), &upright);
}

TEST(RepeatedPiece, KeepsTheLatestFourAndCopiesStartEmpty)
{
    RepeatedPiece piece;
    for (int32_t i = 0; i < 5; ++i)
        piece.Keep({i, 0, 10, 10}, kUpright, std::make_unique<Made>());
    // Five boxes were kept: the first, with left 0, is dropped, and the four with left 1 to 4
    // remain.
    EXPECT_EQ(piece.Find({0, 0, 10, 10}, kUpright), nullptr);
    for (int32_t i = 1; i < 5; ++i)
        EXPECT_NE(piece.Find({i, 0, 10, 10}, kUpright), nullptr) << i;

    const RepeatedPiece copy = piece;
    EXPECT_EQ(copy.Find({4, 0, 10, 10}, kUpright), nullptr);
    RepeatedPiece assigned;
    assigned.Keep({4, 0, 10, 10}, kUpright, std::make_unique<Made>());
    // Assignment drops the target's own record as well as leaving out the source's records.
    assigned = piece;
    EXPECT_EQ(assigned.Find({4, 0, 10, 10}, kUpright), nullptr);
    // Copying and assigning leave the source's records in place.
    EXPECT_NE(piece.Find({4, 0, 10, 10}, kUpright), nullptr);
}
