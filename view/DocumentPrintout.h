#pragma once
// The printout of a drawing: the drawing sheet, the parts list, the
// connection list or the combined list, and the tender texts, each section
// on its own pages in its own orientation, every page framed with title
// band and footer. Paginate lays everything out once; DrawPage then draws
// any page from what that walk kept, so the print loop, the preview and the
// PDF export get the same pages in any order.

#include "document/CPieceEntry.h"
#include "view/PrintListRows.h"
#include "view/PrintListSection.h"
#include "view/PrintLogo.h"
#include "view/PrintPageFrame.h"
#include "view/PrintPages.h"

#include <memory>
#include <optional>
#include <vector>

class CBrenvikCADDoc;

namespace view {

class DocumentPrintout final : public PrintPages {
public:
    // `doc` must outlive the printout and stay unchanged from Paginate to
    // the last DrawPage.
    DocumentPrintout(const CBrenvikCADDoc& doc, PrintDevice device, PrintFrameInputs frame, PrintLogo logo);
    ~DocumentPrintout() override;
    DocumentPrintout(const DocumentPrintout&) = delete;
    DocumentPrintout& operator=(const DocumentPrintout&) = delete;

    int32_t Paginate(platform::Canvas& measurer) override;
    bool IsLandscape(int32_t page) const override;
    void DrawPage(platform::Canvas& canvas, int32_t page) override;

private:
    struct Section;

    // The section holding `page`, or null (before Paginate, nothing chosen,
    // a page beyond the last).
    const Section* SectionOfPage(int32_t page) const;

    const CBrenvikCADDoc& m_doc;
    PrintDevice m_device;
    PrintLogo m_logo;
    PrintFonts m_fonts;
    PrintPageFrame m_frame;
    // What the walk learned, kept for drawing the pages.
    PieceEntryList m_parts;
    PieceEntryList m_connections;
    std::vector<std::unique_ptr<Section>> m_sections;
    PrintPlan m_plan;
};

} // namespace view
