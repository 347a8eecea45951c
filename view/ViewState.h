#pragma once
// What the view keeps besides the document and the scroll positions: the
// drag, the dimension mode's choices, the info boxes of the last paint and
// the paint's working lists.

#include "view/CInfoBoxPosition.h"
#include "view/DimensionState.h"
#include "view/DragState.h"
#include "view/PaintWorkspace.h"

struct ViewState {
    DragState drag;
    DimensionState dimension;
    InfoBoxTable infoBoxes;
    PaintWorkspace paint;
    platform::Point ptLastRightClick;  // client pixels: where a new text goes
};
