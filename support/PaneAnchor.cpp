/*
 * Maps a control's registered rectangle to its place after a pane size change: FromPercent stores
 * the per-cent shares as fractions, and PlaceAnchor applies them from the registered rectangle
 * each time.
 */
#include "PaneAnchor.h"

#include "platform/NumberFormat.h"

PaneAnchor PaneAnchor::FromPercent(double moveX, double moveY, double sizeX, double sizeY, const platform::Rect& rect)
{
    return {moveX / 100, moveY / 100, sizeX / 100, sizeY / 100, rect};
}

PanePlacement PlaceAnchor(const PaneAnchor& anchor, int32_t dx, int32_t dy)
{
    PanePlacement placement{anchor.rect, anchor.sizeX != 0 || anchor.sizeY != 0};
    platform::Rect& r = placement.rect;
    r.Offset(platform::SaturatingToInt(anchor.moveX * dx), platform::SaturatingToInt(anchor.moveY * dy));
    // Example: sizeX 0.5 and dx -7 give trunc(-3.5) = -3, so the right edge moves left 3 pixels.
    r.right = platform::SaturatingToInt(static_cast<double>(r.right) + platform::SaturatingToInt(dx * anchor.sizeX));
    r.bottom = platform::SaturatingToInt(static_cast<double>(r.bottom) + platform::SaturatingToInt(dy * anchor.sizeY));
    return placement;
}
