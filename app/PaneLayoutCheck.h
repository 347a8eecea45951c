#pragma once
// The stored pane layout (a wxAuiManager perspective in the profile) is
// checked before the docking manager sees it: a damaged or hand-edited
// value (a layer of 2147483647 takes the manager minutes at full CPU, a
// 40000-pixel floating pane stalls the display, negative sizes upset GTK)
// must not outlive one start. Anything outside sane bounds, any key the
// manager does not know and any floating pane off every display makes the
// whole layout count as damaged; the default layout is used instead.
//
// Format: "layout2|" then panes "name=..;caption=..;state=..;dir=..;
// layer=..;row=..;pos=..;prop=..;bestw=..;besth=..;minw=..;minh=..;
// maxw=..;maxh=..;floatx=..;floaty=..;floatw=..;floath=.." and dock sizes
// "dock_size(dir,layer,row)=size", each ended by '|'; a backslash escapes
// ';' and '|' inside names and captions.

#include "app/ScreenRect.h"

#include <string>
#include <vector>

inline constexpr int kMaxPaneLayer = 16;
inline constexpr int kMaxPaneRow = 16;
inline constexpr int kMaxPanePosition = 64;
inline constexpr int kMaxPaneSize = 16384;

// True when `layout` may go to the docking manager; `displays` are the
// present displays' rectangles.
bool IsSanePaneLayout(const std::string& layout, const std::vector<ScreenRect>& displays);
