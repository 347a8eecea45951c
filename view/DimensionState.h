#pragma once
// What the dimension mode has chosen so far (the selected dimension is the
// document's). The pointers name items of the document; the view clears
// them whenever the document deletes or replaces its items or derives the
// connection list again.

#include "platform/Rect.h"

class CConnectionEntry;

struct DimensionState {
    CConnectionEntry* pDimensionFirst = nullptr;   // first chosen connection entry
    CConnectionEntry* pDimensionSecond = nullptr;  // second chosen connection entry
    platform::Point ptDimensionMouse;              // the mouse in drawing units, on a grid of 50
    // Set by the paint that last drew a horizontal or vertical preview.
    bool bDimensionHorizontal = false;
    bool bDimensionVertical = false;
};
