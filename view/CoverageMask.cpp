/*
 * Keeps one bit per client pixel, 64 to a word and row after row, to record which pixels an opaque
 * fill painted later surely sets. Covers asks whether every pixel of an inclusive reach is set,
 * Cover sets the pixels of a cover whose right and bottom edges are excluded, and Hides runs the
 * test before adding the cover. SureFillCover and SureDiscCover shrink shapes to the pixels they
 * surely fill.
 */
#include "view/CoverageMask.h"

#include <algorithm>
#include <cmath>

using platform::Point;
using platform::Rect;

namespace {

// Bit x of a row sits in word x / 64 as bit x % 64.
constexpr std::size_t kWordBits = 64;

// The bits of one word from bit `first` to bit `last`, both included.
uint64_t Bits(std::size_t first, std::size_t last)
{
    // A shift by 64 is undefined, so a range ending at bit 63 takes all ones. For first 3 and last
    // 5, upTo is 0b111111, and removing bits 0 to 2 leaves 0b111000.
    const uint64_t upTo = last + 1 == kWordBits ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((uint64_t{1} << first) - 1);
}

} // namespace

Rect SureFillCover(const Rect& rect)
{
    Rect cover = rect.Normalized();
    cover.Inflate(-1, -1);
    return cover;
}

Rect SureDiscCover(Point centre, int32_t radius)
{
    // Half the inscribed square's side, less the pixel by which a backend
    // may shift or shrink the disc, less one more for the square's edge.
    const double half = std::floor((static_cast<double>(radius) - 1.0) / std::sqrt(2.0)) - 1.0;
    // Small discs cover nothing. Radius 3 gives floor(2 / 1.414) - 1 = 0, so the result is empty;
    // radius 10 gives 5, a square of 10 by 10 around the centre.
    if (half < 1.0)
        return {};
    // Capping the value before the cast keeps a huge radius within int32_t.
    const auto side = static_cast<int32_t>(std::min(half, 1e9));
    Rect cover{centre.x, centre.y, centre.x, centre.y};
    cover.Inflate(side, side);
    return cover;
}

// Negative sizes count as 0, and a row's word count rounds up, so a width of 100 takes 2 words.
CoverageMask::CoverageMask(platform::Size client)
    : m_width(std::max(0, client.cx)),
      m_height(std::max(0, client.cy)),
      m_wordsPerRow((static_cast<std::size_t>(m_width) + kWordBits - 1) / kWordBits),
      m_bits(m_wordsPerRow * static_cast<std::size_t>(m_height))
{
}

bool CoverageMask::Covers(const Rect& reach) const
{
    // A reach counts both of its ends, so right must be below the width. A reversed reach is never
    // covered.
    if (reach.left < 0 || reach.top < 0 || reach.right >= m_width || reach.bottom >= m_height ||
        reach.right < reach.left || reach.bottom < reach.top)
        return false;
    const auto first = static_cast<std::size_t>(reach.left), last = static_cast<std::size_t>(reach.right);
    const std::size_t firstWord = first / kWordBits, lastWord = last / kWordBits;
    for (int32_t y = reach.top; y <= reach.bottom; ++y) {
        const uint64_t* row = m_bits.data() + static_cast<std::size_t>(y) * m_wordsPerRow;
        for (std::size_t word = firstWord; word <= lastWord; ++word) {
            const uint64_t wanted = Bits(word == firstWord ? first % kWordBits : 0,
                                         word == lastWord ? last % kWordBits : kWordBits - 1);
            if ((row[word] & wanted) != wanted)
                return false;
        }
    }
    return true;
}

void CoverageMask::Cover(const Rect& cover)
{
    // Clipping to the client area keeps every index inside m_bits; a cover lying wholly outside
    // adds nothing.
    const Rect inside = platform::IntersectRect(cover, {0, 0, m_width, m_height});
    if (inside.IsEmpty())
        return;
    // A cover excludes its right edge, so the last pixel marked is right - 1.
    const auto first = static_cast<std::size_t>(inside.left), last = static_cast<std::size_t>(inside.right - 1);
    const std::size_t firstWord = first / kWordBits, lastWord = last / kWordBits;
    for (int32_t y = inside.top; y < inside.bottom; ++y) {
        uint64_t* row = m_bits.data() + static_cast<std::size_t>(y) * m_wordsPerRow;
        for (std::size_t word = firstWord; word <= lastWord; ++word)
            row[word] |= Bits(word == firstWord ? first % kWordBits : 0,
                              word == lastWord ? last % kWordBits : kWordBits - 1);
    }
}

bool CoverageMask::Hides(const Footprint& item)
{
    // The reach is tested before the item's own cover goes in, so an item is only ever hidden by
    // items painted after it.
    if (Covers(item.reach))
        return true;
    Cover(item.cover);
    return false;
}
