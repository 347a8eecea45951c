#pragma once
// What the view keeps besides the document and the scroll positions: the
// drag, the dimension mode's choices and the info boxes of the last paint.

#include "view/CInfoBoxPosition.h"
#include "view/DimensionState.h"
#include "view/DragState.h"

struct ViewState {
    DragState drag;
    DimensionState dimension;
    InfoBoxTable infoBoxes;
    platform::Point ptLastRightClick;  // client pixels: where a new text goes
};
