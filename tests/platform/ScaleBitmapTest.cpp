// Integer picture scaling: weight tables, shrinking, enlarging and the cases
// that must give no picture.

#include "platform/ScaleBitmap.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Bgr {
    uint8_t b, g, r;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

Bgr At(const PixelBuffer24& picture, int x, int y)
{
    const uint8_t* p = picture.Row(y) + x * 3;
    return {p[0], p[1], p[2]};
}

void Set(PixelBuffer24& picture, int x, int y, Bgr colour)
{
    uint8_t* p = picture.Row(y) + x * 3;
    p[0] = colour.b;
    p[1] = colour.g;
    p[2] = colour.r;
}

std::vector<std::pair<int32_t, int32_t>> Table(int32_t len, int32_t other, bool shrinking)
{
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const WeightEntry& e : BuildWeightTable(len, other, shrinking))
        pairs.emplace_back(e.c0, e.c1);
    return pairs;
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

} // namespace

TEST(ScaleBitmap, RowsArePaddedToFourBytes)
{
    const int widths[] = {1, 2, 3, 4, 5};
    const std::size_t rowSizes[] = {4, 8, 12, 12, 16};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PixelBuffer24(widths[i], 2).RowSize(), rowSizes[i]);
    EXPECT_EQ(PixelBuffer24(5, 3).bytes.size(), 48u);
}

TEST(ScaleBitmap, WeightTables)
{
    // Halving: every source pixel carries half; every second one closes.
    EXPECT_EQ(Table(4, 2, true), (Pairs{{2048, 0}, {2048, -1}, {2048, 0}, {2048, -1}}));
    // Three to two: the middle pixel is shared between both targets.
    EXPECT_EQ(Table(3, 2, true), (Pairs{{2730, 0}, {1365, 1365}, {2730, -1}}));
    // Two to three: the middle target blends both sources half and half.
    EXPECT_EQ(Table(3, 2, false), (Pairs{{4096, 0}, {2048, 2048}, {4096, -1}}));
    // Equal lengths: one to one.
    EXPECT_EQ(Table(2, 2, true), (Pairs{{4096, -1}, {4096, -1}}));
}

TEST(ScaleBitmap, ShrinkingAveragesBlocks)
{
    // 200 x 200 to 100 x 50: each target pixel is a 2 x 4 block.
    PixelBuffer24 uniform(200, 200), checker(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint8_t block = static_cast<uint8_t>((x / 2 * 7 + y / 4 * 13) % 256);
            Set(uniform, x, y, {block, static_cast<uint8_t>(255 - block), 255});
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            Set(checker, x, y, {v, v, v});
        }
    const auto smallUniform = ScaleBuffer24(uniform, 100, 50);
    const auto smallChecker = ScaleBuffer24(checker, 100, 50);
    ASSERT_TRUE(smallUniform && smallChecker);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(At(*smallUniform, x, y), At(uniform, 2 * x, 4 * y)) << x << "," << y;
            ASSERT_EQ(At(*smallChecker, x, y), (Bgr{127, 127, 127})) << x << "," << y; // 127.5 truncated
        }
}

TEST(ScaleBitmap, TheSameSizeShrinksToAnEqualPicture)
{
    PixelBuffer24 picture(7, 5);
    uint32_t seed = 12345;
    for (uint8_t& byte : picture.bytes) {
        seed = seed * 1103515245 + 12345;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    Set(picture, 0, 0, {255, 255, 255}); // the largest sums: 255 * 2^24
    for (int y = 0; y < 5; ++y)
        Set(picture, 6, y, {255, 255, 255});
    const auto same = ScaleBuffer24(picture, 7, 5);
    ASSERT_TRUE(same);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(At(*same, x, y), At(picture, x, y)) << x << "," << y;
}

TEST(ScaleBitmap, EnlargingBlendsNeighbours)
{
    // Bottom-up rows: A B at the bottom, C D above.
    PixelBuffer24 picture(2, 2);
    const Bgr a{0, 0, 0}, b{200, 100, 40}, c{100, 200, 0}, d{255, 255, 255};
    Set(picture, 0, 0, a);
    Set(picture, 1, 0, b);
    Set(picture, 0, 1, c);
    Set(picture, 1, 1, d);

    const auto three = ScaleBuffer24(picture, 3, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(At(*three, 0, 0), a);
    EXPECT_EQ(At(*three, 2, 0), b);
    EXPECT_EQ(At(*three, 0, 2), c);
    EXPECT_EQ(At(*three, 2, 2), d);
    EXPECT_EQ(At(*three, 1, 0), (Bgr{100, 50, 20}));  // (A + B) / 2
    EXPECT_EQ(At(*three, 0, 1), (Bgr{50, 100, 0}));   // (A + C) / 2
    EXPECT_EQ(At(*three, 1, 1), (Bgr{138, 138, 73})); // (A + B + C + D) / 4, truncated

    // Doubling covers each source pixel with exactly four target pixels.
    const auto four = ScaleBuffer24(picture, 4, 4);
    ASSERT_TRUE(four);
    EXPECT_EQ(At(*four, 1, 1), a);
    EXPECT_EQ(At(*four, 2, 1), b);
    EXPECT_EQ(At(*four, 1, 2), c);
    EXPECT_EQ(At(*four, 3, 3), d);
}

TEST(ScaleBitmap, OneAxisUpTheOtherDownOrAZeroSizeGivesNoPicture)
{
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(200, 100), 300, 50));
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(100, 200), 50, 300));
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(200, 100), 0, 50));
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(200, 100), 50, 0));
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(0, 100), 50, 50));
    EXPECT_FALSE(ScaleBuffer24(PixelBuffer24(), 1, 1));
    // One axis equal, the other growing: enlarged.
    const auto wider = ScaleBuffer24(PixelBuffer24(2, 2), 5, 2);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->width, 5);
    EXPECT_EQ(wider->height, 2);
}
