#pragma once
// What a drawing holds besides its items: the project properties, the
// display switches and zoom, the print choices, the modes, the drawing area
// and the medium, each with the value a new drawing starts with. Emptying
// the document takes them back to these values.

#include "document/OleDate.h"

#include "platform/Rect.h"

#include <cstdint>
#include <string>

struct DrawingSettings {
    std::string m_strAuthor;
    OleDate m_Date;
    std::string m_strDescription;
    std::string m_strProjectName;
    std::string m_strSpare;

    bool m_bShowNumbers = true;
    bool m_bShowDescriptions = false;
    bool m_bShowConnectionPoints = true;
    bool m_bPartsPaneVisible = false;
    bool m_bConnectionsPaneVisible = false;
    bool m_bShowInfoBoxes = true;
    double m_dZoom = 0.3;  // screen pixels per drawing unit

    int32_t m_nPrintDrawing = 1;
    int32_t m_nPrintPartsList = 1;
    int32_t m_nPrintTenderTexts = 0;
    int32_t m_nPrintConnectionList = 1;
    int32_t m_nPrintCombinedList = 0;
    // 0 portrait, 1 landscape.
    int32_t m_nDrawingOrientation = 1;
    int32_t m_nPartsListOrientation = 0;
    int32_t m_nConnectionListOrientation = 0;
    int32_t m_nCombinedListOrientation = 0;
    int32_t m_nTenderTextOrientation = 0;

    bool m_bZoomWindowMode = false;
    bool m_bRectToClipboardMode = false;
    bool m_bDimensionMode = false;

    platform::Rect m_DrawingArea;  // on the printed sheet
    int32_t m_nMedium = 2;         // 1 gas, 2 water, 3 sewage
};
