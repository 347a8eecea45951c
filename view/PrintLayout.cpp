/*
 * Turns the document's print switches and the print system's page metrics into plain numbers: the
 * sections that print, the fonts, the rectangles of one page, the pages a list's rows fall on, the
 * 1-based numbering of the whole printout and the drawing's scale. PaginateRows works only on
 * heights measured elsewhere and returns offsets, and PrintPlan then gives each section's page
 * count a run of pages that follows on from the previous section's. The scale is found in two
 * steps, a denominator and then a placement, so a caller can choose its own denominator and still
 * place the drawing the same way.
 */
#include "view/PrintLayout.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace view {

// The table holds every section in printing order and only rows marked printed are copied, so with
// the combined list on its row replaces the parts and connection lists, while the drawing sheet
// and tender texts keep their own switches; a nonzero orientation means landscape.
std::vector<SectionSpec> PrintedSections(const CBrenvikCADDoc& doc)
{
    const bool combined = doc.m_nPrintCombinedList != 0;
    const struct {
        bool printed;
        PrintSection section;
        int32_t orientation;
        const char* titleKey;
    } all[] = {
        {doc.m_nPrintDrawing != 0, PrintSection::DrawingSheet, doc.m_nDrawingOrientation, "DLG_PAGESETUP_OPT_IMAGE"},
        {doc.m_nPrintPartsList != 0 && !combined, PrintSection::PartsList, doc.m_nPartsListOrientation,
         "LID_TXT_PRINT_PIECELIST_TITLE"},
        {doc.m_nPrintConnectionList != 0 && !combined, PrintSection::ConnectionList,
         doc.m_nConnectionListOrientation, "LID_TXT_PRINT_CONNECTIONLIST_TITLE"},
        {combined, PrintSection::CombinedList, doc.m_nCombinedListOrientation,
         "LID_TXT_PRINT_PIECECONNECTIONLIST_TITLE"},
        {doc.m_nPrintTenderTexts != 0, PrintSection::TenderTexts, doc.m_nTenderTextOrientation,
         "LID_TXT_PRINT_TENDERTEXTS_TITLE"},
    };
    std::vector<SectionSpec> sections;
    for (const auto& s : all) {
        if (s.printed)
            sections.push_back({s.section, s.orientation != 0, s.titleKey});
    }
    return sections;
}

// Sizes are given in tenths of a point (100 for 10 pt), and bold is the normal font with weight
// 700, so the two differ in weight only.
PrintFonts MakePrintFonts(int32_t logPixelsY)
{
    PrintFonts fonts;
    fonts.normal = platform::PointFont(100, "Arial", logPixelsY);
    fonts.bold = fonts.normal;
    fonts.bold.weight = 700;
    fonts.title = platform::PointFont(140, "Arial", logPixelsY);
    fonts.small = platform::PointFont(80, "Arial", logPixelsY);
    return fonts;
}

namespace {

// A band of text rows: the text height plus a sixth of it above and below.
int32_t BandRow(int32_t textHeight)
{
    // Integer division: a text 20 high gives 20 + 2 * 3 = 26, and text lower than 6 gets no
    // padding at all.
    return textHeight + 2 * (textHeight / 6);
}

} // namespace

PageGeometry ComputePageGeometry(const PageMetrics& m, int32_t footerTextHeight, int32_t titleTextHeight)
{
    PageGeometry g;
    g.unitsPerMmX = m.UnitsPerMmX();
    g.unitsPerMmY = m.UnitsPerMmY();
    // The whole sheet in printable-area coordinates: its corner lies at minus the offset, so an
    // offset of 50 puts the left edge at -50.
    g.page = {-m.physicalOffsetX, -m.physicalOffsetY, -m.physicalOffsetX + m.physicalWidth,
              -m.physicalOffsetY + m.physicalHeight};
    // Shrinks the sheet by the margin on each side; when the print system reports no size the
    // factors are 0 and no margin is taken.
    g.page.Inflate(platform::SaturatingToInt(g.unitsPerMmX * -kPrintMarginMm),
                   platform::SaturatingToInt(g.unitsPerMmY * -kPrintMarginMm));

    // The footer is six rows of the small font high.
    const int32_t footerHeight = 6 * BandRow(footerTextHeight);
    const int32_t titleHeight = BandRow(titleTextHeight);
    g.title = {g.page.left, g.page.top, g.page.right, g.page.top + titleHeight};
    g.footer = {g.page.left, g.page.bottom - footerHeight, g.page.right, g.page.bottom};
    // On paper too small for both bands the content area is empty, never
    // inverted, so list rows simply find no room.
    g.content = {g.page.left, g.title.bottom, g.page.right, std::max(g.title.bottom, g.footer.top)};
    // The hint band is the content's last footer-text row, clamped to the content's top so a short
    // content area gives an empty band rather than an inverted one.
    g.hint = {g.page.left, std::max(g.content.top, g.content.bottom - BandRow(footerTextHeight)), g.page.right,
              g.content.bottom};
    return g;
}

ListPagination PaginateRows(int32_t headerHeight, std::span<const int32_t> rowHeights, int32_t contentHeight)
{
    ListPagination result;
    result.rows.reserve(rowHeights.size());
    int32_t page = 0;
    // Counted in 64 bits so that summing many tall rows cannot overflow before the comparison with
    // the content height.
    int64_t used = 0;
    bool firstOnPage = true;
    for (const int32_t rowHeight : rowHeights) {
        // A header is charged only to the first row of a page; an exact fit (need equal to the
        // content height) stays on the page.
        int64_t need = used + (firstOnPage ? headerHeight : 0) + rowHeight;
        // Example: header 10, rows 30, 30, 30 and content 70: row 0 needs 40, row 1 needs 70 and
        // fits at top 40, row 2 needs 100 and opens page 1 at top 0 with the header above, using
        // 40.
        if (need > contentHeight) {
            ++page;
            firstOnPage = true;
            used = 0;
            // After a break the row is placed without a second check, so a row taller than the
            // content area still lands, and the next row then breaks again.
            need = static_cast<int64_t>(headerHeight) + rowHeight;
        }
        result.rows.push_back({page, static_cast<int32_t>(used), firstOnPage});
        firstOnPage = false;
        used = need;
    }
    // Even an empty list reports one page.
    result.pageCount = page + 1;
    return result;
}

PrintPlan::PrintPlan(std::vector<SectionSpec> sections, std::span<const int32_t> pageCounts)
    : m_sections(std::move(sections)), m_pageCounts(pageCounts.begin(), pageCounts.end())
{
    // The counts pair with the sections by index, so lengths that differ are rejected outright.
    if (m_pageCounts.size() != m_sections.size())
        throw std::invalid_argument("PrintPlan: one page count per section");
    int32_t next = 1;
    for (int32_t& count : m_pageCounts) {
        // Counts below 1 are raised to 1. Example: counts 1, 3, 0 give first pages 1, 2, 5 and
        // last page 5.
        count = std::max(count, 1);
        m_firstPages.push_back(next);
        next += count;
    }
    // With no sections `next` is still 1, so the last page is 0.
    m_lastPage = next - 1;
}

const SectionSpec* PrintPlan::SectionOfPage(int32_t page) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        // Pages before the first or after the last match no section and give null.
        if (page >= m_firstPages[i] && page < m_firstPages[i] + m_pageCounts[i])
            return &m_sections[i];
    }
    return nullptr;
}

bool PrintPlan::IsLandscape(int32_t page) const
{
    const SectionSpec* section = SectionOfPage(page);
    // A page outside the plan falls back to landscape.
    return section == nullptr || section->landscape;
}

std::string PrintPlan::PageText(int32_t page) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        // The page's number within section i, 1 for its first page; it is in range for only one
        // section.
        const int32_t ofSection = page - m_firstPages[i] + 1;
        if (ofSection >= 1 && ofSection <= m_pageCounts[i]) {
            if (m_sections[i].section == PrintSection::DrawingSheet)
                return {};
            return std::to_string(ofSection) + " / " + std::to_string(m_pageCounts[i]);
        }
    }
    return {};
}

std::optional<int32_t> DrawingScaleDenominator(const platform::Rect& area, const platform::Rect& extents,
                                               double unitsPerMm)
{
    // Written as a negated comparison so a NaN factor is rejected as well as zero and negative
    // ones.
    if (area.IsEmpty() || extents.IsEmpty() || !(unitsPerMm > 0) || !std::isfinite(unitsPerMm))
        return std::nullopt;
    // Device units per drawing unit that fit both ways; the tighter of the two directions wins.
    const double ratio = std::min(static_cast<double>(area.Width()) / extents.Width(),
                                  static_cast<double>(area.Height()) / extents.Height());
    // The exact denominator rounded down plus one: the next whole-number
    // scale at which the drawing still fits the area.
    const double denominator = std::trunc(unitsPerMm / ratio + 1.0);
    // Also false for NaN, so a quotient too large for int32_t or not a number gives no scale.
    if (!(denominator <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(denominator);
}

DrawingScale DrawingScaleAt(const platform::Rect& area, const platform::Rect& extents, double unitsPerMm,
                            int32_t denominator)
{
    DrawingScale scale;
    scale.denominator = denominator;
    scale.unitsPerDrawingUnit = unitsPerMm / denominator;
    // The area's edge in drawing units, truncated, taken off the extents' edge: extents left 100,
    // area left 300 and 10 device units per drawing unit give origin 100 - 30 = 70.
    const auto origin = [&](int32_t extentEdge, int32_t areaEdge) {
        return platform::SaturatingToInt(extentEdge - std::trunc(areaEdge / scale.unitsPerDrawingUnit));
    };
    scale.originX = origin(extents.left, area.left);
    scale.originY = origin(extents.top, area.top);
    return scale;
}

std::optional<DrawingScale> ComputeDrawingScale(const platform::Rect& area, const platform::Rect& extents,
                                                double unitsPerMm)
{
    const std::optional<int32_t> denominator = DrawingScaleDenominator(area, extents, unitsPerMm);
    if (!denominator)
        return std::nullopt;
    return DrawingScaleAt(area, extents, unitsPerMm, *denominator);
}

} // namespace view
