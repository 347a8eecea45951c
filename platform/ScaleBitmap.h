#pragma once
// Smooth, area-weighted scaling of a 24-bit picture in integer arithmetic,
// as the catalogue pane shrinks its symbol previews: 12-bit fixed-point
// weights (4096 = 1.0), shrinking by averaging source pixels, enlarging by
// blending neighbours. The wx side is platform/wx/WxScaleBitmap.h.

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A 24-bit DIB: rows bottom-up, 3 bytes per pixel (blue, green, red), each
// row padded to a multiple of 4 bytes.
struct PixelBuffer24 {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> bytes; // RowSize() * height

    PixelBuffer24() = default;
    // A black picture of the size.
    PixelBuffer24(uint16_t width, uint16_t height);

    std::size_t RowSize() const { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }
    // Row 0 is the bottom row of the picture.
    uint8_t* Row(std::size_t row) { return bytes.data() + row * RowSize(); }
    const uint8_t* Row(std::size_t row) const { return bytes.data() + row * RowSize(); }
};

// One position of the longer side: the share c0 of the current pixel of the
// other side and c1 of the next one, in 1/4096. A non-zero c1 closes a pixel
// of the other side (its index advances); -1 marks a close without a share.
struct WeightEntry {
    int32_t c0;
    int32_t c1;
};

// `len` entries, `other` the length of the other side; `shrinking` when
// `len` is the source length. Both lengths must be positive and
// other <= len.
std::vector<WeightEntry> BuildWeightTable(int32_t len, int32_t other, bool shrinking);

// Averages `source` into `target`, which has the target size and is no
// larger on either axis.
void ShrinkBuffer24(const PixelBuffer24& source, PixelBuffer24& target);
// Blends `source` into `target`, which has the target size and is no
// smaller on either axis.
void EnlargeBuffer24(const PixelBuffer24& source, PixelBuffer24& target);

// The picture at the new size: shrunk when neither axis grows (the same size
// included), else enlarged. Nothing when one axis grows while the other
// shrinks, or when any size is 0.
std::optional<PixelBuffer24> ScaleBuffer24(const PixelBuffer24& source, uint16_t newWidth, uint16_t newHeight);

} // namespace platform
