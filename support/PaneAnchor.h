#pragma once
// Where a control of a resizable pane goes: it moves and grows by fixed
// shares of the pane's size change, always starting from the rectangle it
// had when it was registered, so repeated resizing accumulates no rounding.

#include "platform/Rect.h"

#include <cstdint>

struct PaneAnchor {
    // Per cent / 100 of the width or height change.
    double moveX = 0;
    double moveY = 0;
    double sizeX = 0;
    double sizeY = 0;
    platform::Rect rect;  // at registration, in the pane's client coordinates

    // Takes the shares in per cent, as the panes register them.
    static PaneAnchor FromPercent(double moveX, double moveY, double sizeX, double sizeY, const platform::Rect& rect);
};

struct PanePlacement {
    platform::Rect rect;
    // The control changed size and must be repainted whole.
    bool stretched = false;
};

// The control's place for a client size change of (dx, dy) against the size
// at registration: moved by trunc(move * d), right and bottom edges grown by
// trunc(d * size) (each product truncated toward zero, so a shrink of one
// pixel at 99 % keeps the width).
PanePlacement PlaceAnchor(const PaneAnchor& anchor, int32_t dx, int32_t dy);
