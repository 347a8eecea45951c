#pragma once
// The combination print's pages: overview pages showing every readable
// chosen drawing small, eight to a page, then summary pages with the
// article totals, every page framed with a title band and the foot block.
// All pages keep one orientation, the one the user chose.
//
// Each drawing is read again while its overview page is drawn and dropped
// when its cell is done, so the printout holds the files' paths and totals,
// never their drawings.

#include "view/CombinationFootBlock.h"
#include "view/PrintLayout.h"
#include "view/PrintPages.h"

#include "document/CCombinationArticle.h"
#include "document/CCombinationFile.h"

#include <cstdint>
#include <vector>

class CBrenvikCADDoc;

namespace view {

class CombinationPrintout final : public PrintPages {
public:
    static constexpr int32_t kCellsPerPage = 8;

    // `files`: the drawings to show, in order; `totals`: the summary's
    // lines, sorted.
    CombinationPrintout(std::vector<CCombinationFile> files, std::vector<CCombinationArticle> totals,
                        const PrintDevice& device, bool landscape, CombinationFootBlock footBlock);

    int32_t Paginate(platform::Canvas& measurer) override;
    bool IsLandscape(int32_t) const override { return m_landscape; }
    void DrawPage(platform::Canvas& canvas, int32_t page) override;

    // Valid after Paginate.
    int32_t OverviewPageCount() const { return m_overviewPages; }
    int32_t RowsPerSummaryPage() const { return m_rowsPerPage; }
    // The overview cell `k` (0 to 7) of a page.
    platform::Rect OverviewCell(int32_t k) const;

private:
    void DrawOverviewCell(platform::Canvas& canvas, CCombinationFile& file, const platform::Rect& cell);
    void DrawDrawing(platform::Canvas& canvas, const CBrenvikCADDoc& doc, const platform::Rect& area);
    void DrawSummaryPage(platform::Canvas& canvas, int32_t summaryPage);

    std::vector<CCombinationFile> m_files;
    std::vector<CCombinationArticle> m_totals;
    PageMetrics m_metrics;
    bool m_landscape;
    CombinationFootBlock m_footBlock;

    // Set by Paginate.
    PrintFonts m_fonts;
    int32_t m_unitsPerMmX = 0;
    int32_t m_unitsPerMmY = 0;
    platform::Rect m_head;
    platform::Rect m_content;
    platform::Rect m_foot;
    int32_t m_titleInset = 0; // pG
    int32_t m_rowInset = 0;   // pA
    int32_t m_rowHeight = 0;  // R
    int32_t m_rowsPerPage = 1;
    int32_t m_overviewPages = 0;
    int32_t m_pageCount = 1;
};

} // namespace view
