/*
 * Returns a drag state to idle by assigning a default-constructed DragState over it.
 */
#include "view/DragState.h"

void ResetDragState(DragState& state) { state = DragState{}; }
