#pragma once
// How the drawing view scrolls: content of a total size seen through the
// client area, with the framework's scrolling-view rules.
//   - A position stays in [0, max(0, total - client)]; changing a size
//     clamps the positions again.
//   - A page is a tenth of the total size, a line a tenth of a page (the
//     framework's defaults), so the arrows move by total / 100.
//   - A bar is shown only while the content is larger than the client area.
//   - The wheel scrolls three lines a notch, never more than a page, on the
//     vertical bar when it is shown, else on the horizontal one.

#include "platform/Rect.h"

#include <array>
#include <cstdint>

enum class ScrollAxis { Horizontal, Vertical };
enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Top, Bottom, ThumbTrack };

class ScrollModel {
public:
    // Negative sizes count as 0.
    void SetTotalSize(platform::Size total);
    void SetClientSize(platform::Size client);
    platform::Size ClientSize() const { return {At(ScrollAxis::Horizontal).client, At(ScrollAxis::Vertical).client}; }

    // Clamped into the range.
    void SetPos(ScrollAxis axis, int32_t pos);
    int32_t Pos(ScrollAxis axis) const { return At(axis).pos; }
    int32_t Total(ScrollAxis axis) const { return At(axis).total; }
    int32_t Client(ScrollAxis axis) const { return At(axis).client; }
    int32_t MaxPos(ScrollAxis axis) const;
    int32_t PageAmount(ScrollAxis axis) const { return At(axis).total / 10; }
    int32_t LineAmount(ScrollAxis axis) const { return PageAmount(axis) / 10; }
    bool IsBarVisible(ScrollAxis axis) const { return At(axis).total > At(axis).client; }

    // A scroll bar action; `thumb` is the new position for ThumbTrack.
    // True when the position changed.
    bool Scroll(ScrollAxis axis, ScrollAction action, int32_t thumb = 0);
    // `rotation` in units of `delta` per notch, positive away from the user
    // (up). True when a position changed.
    bool Wheel(int32_t rotation, int32_t delta);

private:
    struct Axis {
        int32_t total = 0;
        int32_t client = 0;
        int32_t pos = 0;
    };
    Axis& At(ScrollAxis axis) { return m_axes[axis == ScrollAxis::Horizontal ? 0 : 1]; }
    const Axis& At(ScrollAxis axis) const { return m_axes[axis == ScrollAxis::Horizontal ? 0 : 1]; }
    void ClampAll();
    bool MoveBy(ScrollAxis axis, int64_t delta);

    std::array<Axis, 2> m_axes{};
};
