#pragma once
// The update hints the document sends with UpdateAllViews; the view and the
// panes react to them.

#include <cstdint>

inline constexpr int32_t kHintEverything = 0; // project properties, the view's first update
inline constexpr int32_t kHintRedraw = 1;     // repaint: selection, switches, undo, edit cycles
inline constexpr int32_t kHintZoom = 2;       // the zoom or the point to zoom on changed
inline constexpr int32_t kHintGeometry = 3;   // items moved, added or deleted
inline constexpr int32_t kHintSelection = 4;  // a pane or the view changed the selection
