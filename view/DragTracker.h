#pragma once
// One mouse move of an active drag: the ghost of what is dragged follows the
// pointer, snapped by the magnet for a catalogue article and for moved or
// pasted objects. The move repaints the area of the old ghost and of the new
// one; the paint draws the ghost from the drag state. Nothing in the
// document changes.

#include "view/ViewCoords.h"

#include <memory>
#include <vector>

class CCadObject;
class ViewUi;
struct DragState;

namespace drag_tracker {

// Pixels the repainted area reaches beyond a ghost's box: a snap moves the
// ghost by less than the magnet's reach.
inline constexpr int32_t kGhostMargin = 23;

// Moves the ghost of the active drag in `drag` to the client point.
void Move(DragState& drag, const std::vector<std::unique_ptr<CCadObject>>& objects, const ViewCoords& coords,
          platform::Point client, ViewUi& ui);

// Repaints the area the ghost covers, if one is shown.
void InvalidateGhost(const DragState& drag, ViewUi& ui);

} // namespace drag_tracker
