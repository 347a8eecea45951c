/*
 * Keeps two independent axes of total size, client size and position, and clamps each position to
 * its range whenever a size or position changes. Every move, whether from a bar action or the
 * wheel, goes through MoveBy, which reports whether the position changed so that callers repaint
 * only then.
 */
#include "view/ScrollModel.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kWheelLines = 3;

// MoveBy adds in 64 bits, so a huge delta cannot overflow; this folds the sum back into int32_t
// before SetPos clamps it to the axis range.
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

} // namespace

void ScrollModel::SetTotalSize(platform::Size total)
{
    At(ScrollAxis::Horizontal).total = std::max(0, total.cx);
    At(ScrollAxis::Vertical).total = std::max(0, total.cy);
    ClampAll();
}

void ScrollModel::SetClientSize(platform::Size client)
{
    At(ScrollAxis::Horizontal).client = std::max(0, client.cx);
    At(ScrollAxis::Vertical).client = std::max(0, client.cy);
    ClampAll();
}

int32_t ScrollModel::MaxPos(ScrollAxis axis) const
{
    const Axis& a = At(axis);
    return std::max(0, a.total - a.client);
}

void ScrollModel::SetPos(ScrollAxis axis, int32_t pos) { At(axis).pos = std::clamp(pos, 0, MaxPos(axis)); }

void ScrollModel::ClampAll()
{
    // Setting each current position again clamps it against the new maximum.
    for (const ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical})
        SetPos(axis, Pos(axis));
}

bool ScrollModel::MoveBy(ScrollAxis axis, int64_t delta)
{
    const int32_t before = Pos(axis);
    SetPos(axis, Clamp32(before + delta));
    return Pos(axis) != before;
}

bool ScrollModel::Scroll(ScrollAxis axis, ScrollAction action, int32_t thumb)
{
    switch (action) {
    case ScrollAction::LineUp: return MoveBy(axis, -static_cast<int64_t>(LineAmount(axis)));
    case ScrollAction::LineDown: return MoveBy(axis, LineAmount(axis));
    case ScrollAction::PageUp: return MoveBy(axis, -static_cast<int64_t>(PageAmount(axis)));
    case ScrollAction::PageDown: return MoveBy(axis, PageAmount(axis));
    // Top and Bottom are moves by the distance to 0 or to MaxPos, so they report a change only
    // when the position was not already there.
    case ScrollAction::Top: return MoveBy(axis, -static_cast<int64_t>(Pos(axis)));
    case ScrollAction::Bottom: return MoveBy(axis, static_cast<int64_t>(MaxPos(axis)) - Pos(axis));
    case ScrollAction::ThumbTrack: return MoveBy(axis, static_cast<int64_t>(thumb) - Pos(axis));
    }
    // Reached only by an action value outside the enumeration.
    return false;
}

bool ScrollModel::Wheel(int32_t rotation, int32_t delta)
{
    if (delta == 0)
        return false;
    const ScrollAxis axis = IsBarVisible(ScrollAxis::Vertical) ? ScrollAxis::Vertical : ScrollAxis::Horizontal;
    if (!IsBarVisible(axis))
        return false;
    // Turning the wheel away from the user scrolls up.
    const int64_t lines = -static_cast<int64_t>(rotation) * kWheelLines / delta;
    const int64_t page = PageAmount(axis);
    return MoveBy(axis, std::clamp<int64_t>(lines * LineAmount(axis), -page, page));
}
