/*
 * Maps client pixels to drawing points and back, clamping every truncated result to the int range.
 */
#include "view/ViewCoords.h"

#include "platform/NumberFormat.h"

using platform::SaturatingToInt;

platform::Point ViewCoords::ClientToDrawing(platform::Point client) const
{
    // Pixel and scroll position are summed before dividing: client x 1 at zoom 2 and hsp 3 gives
    // trunc(4 / 2) = 2.
    return {SaturatingToInt((static_cast<double>(client.x) + hsp) / zoom),
            SaturatingToInt((static_cast<double>(client.y) + vsp) / zoom)};
}

platform::Point ViewCoords::ScrollInDrawing() const
{
    return {SaturatingToInt(hsp / zoom), SaturatingToInt(vsp / zoom)};
}

platform::Point ViewCoords::Painted(double x, double y) const
{
    const platform::Point scroll = ScrollInDrawing();
    // At zoom 2 and hsp 3, x 10 paints at 2 * (10 - 1) = 18, while Marker gives trunc(20) - 3 =
    // 17.
    return {SaturatingToInt(zoom * (x - scroll.x)), SaturatingToInt(zoom * (y - scroll.y))};
}

platform::Point ViewCoords::Marker(double x, double y) const
{
    // The truncated pixel is an int; the subtraction goes through double so
    // a saturated one cannot overflow.
    return {SaturatingToInt(static_cast<double>(SaturatingToInt(zoom * x)) - hsp),
            SaturatingToInt(static_cast<double>(SaturatingToInt(zoom * y)) - vsp)};
}
