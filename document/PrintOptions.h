#pragma once
// The drawing's print choices as the print properties dialog edits them:
// which sections print (0/1) and the orientation of each (0 portrait,
// 1 landscape).

#include <cstdint>

struct PrintOptions {
    int32_t printDrawing = 0;
    int32_t printPartsList = 0;
    int32_t printTenderTexts = 0;
    int32_t printConnectionList = 0;
    int32_t printCombinedList = 0;
    int32_t drawingOrientation = 0;
    int32_t partsListOrientation = 0;
    int32_t connectionListOrientation = 0;
    int32_t combinedListOrientation = 0;
    int32_t tenderTextOrientation = 0;
    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};
