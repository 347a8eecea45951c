#pragma once
// What the view's rules ask of the window they run in. The wx view
// implements it; tests record the calls. A timer reports back through
// ViewController::OnTimer(id).

#include "platform/Rect.h"

#include <cstdint>

enum class ViewCursor { Normal, Cross };

class ViewUi {
public:
    virtual ~ViewUi() = default;

    // Repaint the whole client area (no erasing: the paint covers it).
    virtual void Invalidate() = 0;
    // Repaint a part of it, client pixels.
    virtual void InvalidateRect(const platform::Rect& rect) = 0;
    // The scroll model changed: show its positions, sizes and bars.
    virtual void UpdateScrollBars() = 0;
    // One tick after `milliseconds`; starting a running timer restarts it.
    virtual void StartTimer(int32_t id, int32_t milliseconds) = 0;
    virtual void StopTimer(int32_t id) = 0;
    virtual void SetViewCursor(ViewCursor cursor) = 0;
    // Where the pointer is, in client pixels (it may lie outside the
    // client area).
    virtual platform::Point PointerPosition() const = 0;
};
