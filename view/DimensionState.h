#pragma once
// What the dimension mode has chosen so far, and the dimension that is
// selected. The pointers name items of the document; the view clears them
// whenever the document deletes or replaces its items, and the chosen
// entries whenever the connection list is derived again.

#include "platform/Rect.h"

class CConnectionEntry;
class CDimensionEntry;

struct DimensionState {
    CConnectionEntry* pDimensionFirst = nullptr;   // first chosen connection entry
    CConnectionEntry* pDimensionSecond = nullptr;  // second chosen connection entry
    platform::Point ptDimensionMouse;              // the mouse in drawing units, on a grid of 50
    // Set by the paint that last drew a horizontal or vertical preview.
    bool bDimensionHorizontal = false;
    bool bDimensionVertical = false;
    CDimensionEntry* pSelectedDimension = nullptr;  // painted blue
};
