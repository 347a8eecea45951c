#pragma once
// The drawing the printout benchmarks print: 2,000 objects of the demo
// catalogue (rows of PE pipes and couplings, a text and a dimension per
// row) with the drawing sheet, the parts list, the connection list and the
// tender texts.

#include "tests/common/DemoDrawing.h"

#include "catalog/CTenderTextFile.h"

#include <memory>

namespace print_bench {

constexpr int kObjects = 2000;

// Null when the demo catalogue cannot be read.
inline CBrenvikCADDoc* Drawing()
{
    static std::unique_ptr<CBrenvikCADDoc> doc;
    if (!doc && LoadLibraryDatabaseFrom(DEMO_CATALOGUE)) {
        g_TenderTexts.Load(TENDER_TEXTS);
        doc = std::make_unique<CBrenvikCADDoc>();
        demo_drawing::BuildRows(*doc, kObjects);
        doc->m_nPrintDrawing = 1;
        doc->m_nPrintPartsList = 1;
        doc->m_nPrintConnectionList = 1;
        doc->m_nPrintTenderTexts = 1;
        doc->m_DrawingArea = {0, 0, 6000, 4000};
    }
    return doc.get();
}

} // namespace print_bench
