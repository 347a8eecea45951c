#pragma once
// Which items of a paint the opaque fills painted after them hide
// completely, so that the paint can leave them out and still give the same
// picture, pixel for pixel. A big drawing seen whole piles thousands of info
// boxes and number discs onto each other; most of them end up under later
// ones.
//
// The paint's items go in backwards, from the last painted to the first
// (layer by layer, each layer from its last item): an item is hidden when
// every pixel of its reach is already covered; otherwise its cover is added.
//
// - A reach is where an item may set pixels, both ends included, as the
//   canvas counts bounds (a one-pixel line has a reach of no width). A reach
//   with any pixel outside the client area is never covered, so a device
//   larger than the client area loses nothing.
// - A cover holds only pixels that the item's fill surely sets, whatever lay
//   beneath (an opaque fill without smoothing); right and bottom edges are
//   left out, as for fills. SureFillCover and SureDiscCover give the
//   conservative covers of a rectangle and a disc.

#include "platform/Rect.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

// What one item of a paint reaches and covers, and whether it is hidden.
struct Footprint {
    platform::Rect reach;
    platform::Rect cover;  // may be empty: the item hides nothing
    bool hidden = false;
};

// The pixels a fill of `rect` surely sets: a pixel less on each side, for
// backends that place the edges half a pixel either way.
platform::Rect SureFillCover(const platform::Rect& rect);

// The pixels a filled disc surely sets when its box is `radius` around
// `centre`: the inscribed square, a pixel less all round.
platform::Rect SureDiscCover(platform::Point centre, int32_t radius);

class CoverageMask {
public:
    explicit CoverageMask(platform::Size client);

    // Whether every pixel of `reach` (both ends included) lies in the client
    // area and is covered.
    bool Covers(const platform::Rect& reach) const;
    // Marks the pixels of `cover` inside the client area as covered.
    void Cover(const platform::Rect& cover);

    // Sets `hidden` for the items of one layer, given in paint order, that
    // the covers of later items hide; the layers painted after it must have
    // gone in before. Items whose reach `painted` rejects (those a paint
    // limited to an update region passes over anyway) are left out: they
    // are not hidden and hide nothing, so the walk costs what the paint
    // shows.
    template <std::derived_from<Footprint> Item, std::predicate<const platform::Rect&> Painted>
    void HideCovered(std::span<Item> layer, Painted painted)
    {
        for (auto item = layer.rbegin(); item != layer.rend(); ++item)
            item->hidden = Meets(item->reach) && painted(item->reach) && Hides(*item);
    }

private:
    // Whether `reach` has a pixel in the client area. Most items of a close
    // view have none: they are not hidden, and their cover, which lies
    // within their reach, adds nothing.
    bool Meets(const platform::Rect& reach) const
    {
        return reach.left < m_width && reach.right >= 0 && reach.top < m_height && reach.bottom >= 0;
    }
    // The rule for one item: hidden when its reach is covered, else its
    // cover is added.
    bool Hides(const Footprint& item);

    int32_t m_width;
    int32_t m_height;
    std::size_t m_wordsPerRow;
    std::vector<uint64_t> m_bits;  // row by row, bit x % 64 of word x / 64
};
