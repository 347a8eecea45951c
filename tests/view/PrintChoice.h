#pragma once
// The print options of a document in one line: which sections print and
// which of them print landscape.

#include "document/CBrenvikCADDoc.h"

#include <cstdint>

namespace print_choice {

struct PrintChoice {
    int32_t drawing = 0, partsList = 0, connectionList = 0, combinedList = 0, tenderTexts = 0;
};

inline void Choose(CBrenvikCADDoc& doc, PrintChoice print, PrintChoice landscape)
{
    PrintOptions options;
    options.printDrawing = print.drawing;
    options.printPartsList = print.partsList;
    options.printConnectionList = print.connectionList;
    options.printCombinedList = print.combinedList;
    options.printTenderTexts = print.tenderTexts;
    options.drawingOrientation = landscape.drawing;
    options.partsListOrientation = landscape.partsList;
    options.connectionListOrientation = landscape.connectionList;
    options.combinedListOrientation = landscape.combinedList;
    options.tenderTextOrientation = landscape.tenderTexts;
    doc.SetPrintOptions(options);
}

} // namespace print_choice
