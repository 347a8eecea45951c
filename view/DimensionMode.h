#pragma once
// The clicks and moves of the dimension mode: two clicks choose the
// connection entries to measure between (a click on a chosen one un-chooses
// it), the mouse then places the line on a grid of 50 drawing units while
// the paint previews it, and a click while a preview shows creates the
// dimension. Any other click selects the dimension under it.

#include "platform/Rect.h"

class CBrenvikCADDoc;
class CConnectionEntry;
struct DimensionState;

namespace dimension_mode {

// A left press at drawing point `p` in dimension mode; `entry` is the
// first connection entry hit there, if any. Chooses or un-chooses `entry`
// while fewer than two are chosen, else creates the previewed dimension
// (selected, modified, one undo state, no derivation); both use the press
// up and return true. Otherwise the dimension hit at `p` becomes the
// selected one (none when nothing is hit) and the press goes on (false).
// Each case sends hint 1.
bool Press(CBrenvikCADDoc& doc, DimensionState& state, CConnectionEntry* entry, platform::Point p);

// The mouse at drawing point `p`: while both entries are chosen the line's
// point follows it on the grid of 50 and true asks for a repaint.
bool Track(DimensionState& state, platform::Point p);

} // namespace dimension_mode
