#pragma once
// Where an anchored dialog control goes when its dialog changes size. All
// rectangles are in the dialog's client coordinates, which stay put when the
// window manager decorates the dialog.
//
// Anchor letters: L keeps the left edge's distance to the dialog's left, R
// the right edge's to the dialog's right, T and B the same vertically; L with
// R and T with B stretch, a single letter moves without resizing.

#include "platform/Rect.h"

#include <string>

// The letters with "L" added when they hold neither L nor R and "T" when
// they hold neither T nor B.
std::string ccCompleteAnchors(std::string anchors);

// The control's rectangle for a client area of `now`, given its rectangle
// `registered` when the client area was `initial`. `anchors` are complete.
platform::Rect ccAnchoredRect(const platform::Rect& registered, platform::Size initial, platform::Size now,
                              const std::string& anchors);
