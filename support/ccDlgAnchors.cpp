/*
 * Places a dialog control by the anchor letters L, T, R and B. ccCompleteAnchors adds L or T when
 * an axis names neither side. ccAnchoredRect moves each axis by the dialog's growth since its
 * initial size.
 */
#include "support/ccDlgAnchors.h"

std::string ccCompleteAnchors(std::string anchors)
{
    const auto has = [&anchors](char letter) { return anchors.find(letter) != std::string::npos; };
    if (!has('L') && !has('R'))
        anchors += 'L';
    if (!has('T') && !has('B'))
        anchors += 'T';
    return anchors;
}

namespace {

// One axis: the near edge follows the near side, the far edge the far side.
void Place(int32_t from, int32_t to, int32_t grow, bool nearAnchor, bool farAnchor, int32_t& outFrom, int32_t& outTo)
{
    const int32_t size = to - from;
    outFrom = from;
    outTo = to;
    // Example: left 10, right 50, grow 20. R alone gives 30..70, L and R give 10..70, and L alone
    // or neither keeps 10..50.
    if (nearAnchor && !farAnchor)
        outTo = from + size;
    if (farAnchor) {
        outTo = to + grow;
        if (!nearAnchor)
            outFrom = outTo - size;
    }
}

} // namespace

platform::Rect ccAnchoredRect(const platform::Rect& registered, platform::Size initial, platform::Size now,
                              const std::string& anchors)
{
    const auto has = [&anchors](char letter) { return anchors.find(letter) != std::string::npos; };
    platform::Rect out;
    Place(registered.left, registered.right, now.cx - initial.cx, has('L'), has('R'), out.left, out.right);
    Place(registered.top, registered.bottom, now.cy - initial.cy, has('T'), has('B'), out.top, out.bottom);
    return out;
}
