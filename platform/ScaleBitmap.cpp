/*
 * Resizes a 24-bit bottom-up pixel buffer by area-weighted averaging in 12-bit fixed point.
 * BuildWeightTable splits each position of one axis into the shares it gives the current and next
 * pixel of the shorter side. ShrinkBuffer24 walks the source and spreads each pixel into running
 * sums for the target rows. EnlargeBuffer24 walks the target and blends up to four source
 * neighbours. ScaleBuffer24 picks between the two and refuses sizes where one axis grows while the
 * other shrinks.
 */
#include "ScaleBitmap.h"

#include <algorithm>

namespace platform {
namespace {

// Weights multiply to 4096 * 4096 = 2^24; the top byte of the 32-bit sum is
// the colour. Unsigned: the sums reach 255 * 2^24, beyond int32_t.
constexpr int kWeightShift = 24;

} // namespace

// bytes is declared after width, so RowSize() already sees the new width here. The padding bytes
// start at zero, and neither scaler writes them.
PixelBuffer24::PixelBuffer24(uint16_t w, uint16_t h) : width(w), height(h), bytes(RowSize() * h, 0) {}

std::vector<WeightEntry> BuildWeightTable(int32_t len, int32_t other, bool shrinking)
{
    // When shrinking, a source pixel is worth other/len of a target pixel: 3 to 2 gives 8192 / 3 =
    // 2730. When enlarging, a target pixel takes a whole source pixel unless it straddles two.
    const int32_t full = shrinking ? (other * 4096) / len : 4096;
    const int32_t divisor = shrinking ? len : other;
    std::vector<WeightEntry> table(static_cast<std::size_t>(len));
    // r is how full the other side's current pixel already is; each entry adds `other`, and
    // reaching len closes that pixel.
    int32_t r = 0;
    for (WeightEntry& entry : table) {
        int32_t s = other + r;
        // Shrinking 3 to 2 gives the entries (2730, 0), (1365, 1365) and (2730, -1); each target
        // pixel gets 4095, just under 4096 after truncation.
        if (s > len) {
            s -= len;
            entry.c0 = ((len - r) * 4096) / divisor;
            entry.c1 = (s * 4096) / divisor;
        } else {
            entry.c0 = full;
            // After k entries the fill is k * other mod len, so the last entry lands exactly on
            // len. Its c1 is therefore -1, and no caller steps past the last pixel.
            if (s == len) {
                entry.c1 = -1;
                s = 0;
            } else {
                entry.c1 = 0;
            }
        }
        r = s;
    }
    return table;
}

void ShrinkBuffer24(const PixelBuffer24& source, PixelBuffer24& target)
{
    const std::vector<WeightEntry> columns = BuildWeightTable(source.width, target.width, true);
    const std::vector<WeightEntry> rows = BuildWeightTable(source.height, target.height, true);
    // current sums the target row being filled; next sums the shares of source pixels that
    // straddle into the row after it.
    const std::size_t rowSums = static_cast<std::size_t>(target.width) * 3;
    std::vector<uint32_t> current(rowSums, 0), next(rowSums, 0);

    std::size_t targetRow = 0;
    for (std::size_t sy = 0; sy < source.height && targetRow < target.height; ++sy) {
        const uint32_t y0 = static_cast<uint32_t>(rows[sy].c0);
        const int32_t y1 = rows[sy].c1;
        const uint8_t* pixel = source.Row(sy);
        std::size_t tx = 0;
        for (std::size_t sx = 0; sx < source.width && tx < target.width; ++sx, pixel += 3) {
            const uint32_t x0 = static_cast<uint32_t>(columns[sx].c0);
            const int32_t x1 = columns[sx].c1;
            for (std::size_t c = 0; c < 3; ++c) {
                const uint32_t v = pixel[c];
                current[tx * 3 + c] += v * y0 * x0;
                // A c1 of -1 closes the column without a share, so only a positive x1 writes to tx
                // + 1.
                if (x1 > 0)
                    current[(tx + 1) * 3 + c] += v * y0 * static_cast<uint32_t>(x1);
                if (y1 > 0) {
                    next[tx * 3 + c] += v * static_cast<uint32_t>(y1) * x0;
                    if (x1 > 0)
                        next[(tx + 1) * 3 + c] += v * static_cast<uint32_t>(y1) * static_cast<uint32_t>(x1);
                }
            }
            if (x1 != 0)
                ++tx;
        }
        // A non-zero y1 means this source row finished the target row. The top byte of each sum is
        // written out, then next becomes current and is emptied.
        if (y1 != 0) {
            uint8_t* out = target.Row(targetRow);
            for (std::size_t i = 0; i < rowSums; ++i)
                out[i] = static_cast<uint8_t>(current[i] >> kWeightShift);
            std::swap(current, next);
            std::fill(next.begin(), next.end(), 0);
            ++targetRow;
        }
    }
}

void EnlargeBuffer24(const PixelBuffer24& source, PixelBuffer24& target)
{
    const std::vector<WeightEntry> columns = BuildWeightTable(target.width, source.width, false);
    const std::vector<WeightEntry> rows = BuildWeightTable(target.height, source.height, false);

    std::size_t sy = 0;
    for (std::size_t ty = 0; ty < target.height && sy < source.height; ++ty) {
        const uint32_t y0 = static_cast<uint32_t>(rows[ty].c0);
        const int32_t y1 = rows[ty].c1;
        const uint8_t* row = source.Row(sy);
        // below is read only when the target row straddles two source rows. The last table entry
        // has y1 of -1, so sy + 1 past the end is never read.
        const uint8_t* below = y1 > 0 ? source.Row(sy + 1) : nullptr;
        uint8_t* out = target.Row(ty);
        std::size_t sx = 0;
        for (std::size_t tx = 0; tx < target.width; ++tx) {
            const uint32_t x0 = static_cast<uint32_t>(columns[tx].c0);
            const int32_t x1 = columns[tx].c1;
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t at = sx * 3 + c;
                uint32_t sum = row[at] * y0 * x0;
                if (x1 > 0)
                    sum += row[at + 3] * y0 * static_cast<uint32_t>(x1);
                if (below) {
                    sum += below[at] * static_cast<uint32_t>(y1) * x0;
                    if (x1 > 0)
                        sum += below[at + 3] * static_cast<uint32_t>(y1) * static_cast<uint32_t>(x1);
                }
                out[tx * 3 + c] = static_cast<uint8_t>(sum >> kWeightShift);
            }
            if (x1 != 0)
                ++sx;
        }
        if (y1 != 0)
            ++sy;
    }
}

std::optional<PixelBuffer24> ScaleBuffer24(const PixelBuffer24& source, uint16_t newWidth, uint16_t newHeight)
{
    // BuildWeightTable divides by these lengths.
    if (source.width == 0 || source.height == 0 || newWidth == 0 || newHeight == 0)
        return std::nullopt;
    // Each table needs the other side no longer than its own, which holds on both axes only if no
    // axis shrinks while another grows. For example, 10x10 to 20x10 enlarges, while 10x10 to 20x5
    // is refused.
    const bool mixed = (source.width > newWidth && source.height < newHeight) ||
                       (source.width < newWidth && source.height > newHeight);
    if (mixed)
        return std::nullopt;
    PixelBuffer24 target(newWidth, newHeight);
    // Equal sizes take the shrinking path, which copies pixels unchanged.
    if (source.width < newWidth || source.height < newHeight)
        EnlargeBuffer24(source, target);
    else
        ShrinkBuffer24(source, target);
    return target;
}

} // namespace platform
