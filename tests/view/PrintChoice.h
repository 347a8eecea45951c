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
    doc.m_nPrintDrawing = print.drawing;
    doc.m_nPrintPartsList = print.partsList;
    doc.m_nPrintConnectionList = print.connectionList;
    doc.m_nPrintCombinedList = print.combinedList;
    doc.m_nPrintTenderTexts = print.tenderTexts;
    doc.m_nDrawingOrientation = landscape.drawing;
    doc.m_nPartsListOrientation = landscape.partsList;
    doc.m_nConnectionListOrientation = landscape.connectionList;
    doc.m_nCombinedListOrientation = landscape.combinedList;
    doc.m_nTenderTextOrientation = landscape.tenderTexts;
}

} // namespace print_choice
