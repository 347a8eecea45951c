#pragma once
// The printout's page arithmetic, free of any print system: which sections
// print and in which orientation, the geometry of a page, how list rows fall
// onto pages, which page belongs to which section, and the whole-number
// scale of the drawing sheet. The print loop and the preview both use it, so
// they agree on every page break.

#include "platform/Canvas.h"
#include "platform/Rect.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CBrenvikCADDoc;

namespace view {

enum class PrintSection { DrawingSheet, PartsList, ConnectionList, CombinedList, TenderTexts };

struct SectionSpec {
    PrintSection section;
    bool landscape;
    std::string titleKey; // language key of the title band's text
};

// The sections the document's print choices select, in printing order. The
// combined list replaces the parts and connection lists.
std::vector<SectionSpec> PrintedSections(const CBrenvikCADDoc& doc);

// The four fonts of a printout, Arial: 10 pt normal and bold, 14 pt title,
// 8 pt small, on a device of `logPixelsY` dots per inch.
struct PrintFonts {
    platform::Font normal;
    platform::Font bold;
    platform::Font title;
    platform::Font small;
};

PrintFonts MakePrintFonts(int32_t logPixelsY);

// What the print system reports for one orientation of the paper, in device
// units unless stated.
struct PageMetrics {
    int32_t horzRes = 0;  // printable width
    int32_t vertRes = 0;  // printable height
    int32_t horzSize = 0; // printable width in whole mm
    int32_t vertSize = 0; // printable height in whole mm
    int32_t physicalWidth = 0;
    int32_t physicalHeight = 0;
    int32_t physicalOffsetX = 0; // printable area's offset on the sheet
    int32_t physicalOffsetY = 0;

    // Device units per millimetre; 0 when the print system reports no size.
    double UnitsPerMmX() const { return horzSize > 0 ? static_cast<double>(horzRes) / horzSize : 0.0; }
    double UnitsPerMmY() const { return vertSize > 0 ? static_cast<double>(vertRes) / vertSize : 0.0; }
};

// A section's page, origin at the top left of the printable area.
struct PageGeometry {
    platform::Rect page;    // the sheet less the margin
    double unitsPerMmX = 0; // 0 when the print system reports no size
    double unitsPerMmY = 0;
    platform::Rect title;
    platform::Rect content;
    platform::Rect footer;
    // The content area's last line, kept for the hint above the footer: list
    // rows end above it.
    platform::Rect hint;

    int32_t RowsHeight() const { return hint.top - content.top; }
};

inline constexpr int kPrintMarginMm = 20;

// `footerTextHeight`: height of "X" in the small font; `titleTextHeight`:
// height of "G" in the title font.
PageGeometry ComputePageGeometry(const PageMetrics& metrics, int32_t footerTextHeight, int32_t titleTextHeight);

// Where each row of a list lands. A row that does not fit under the rows
// already on the page starts a new page under a repeated header; a row
// taller than a whole page still gets its own page and is cut off there.
struct RowPlacement {
    int32_t page = 0;       // 0-based page of the section
    int32_t top = 0;        // offset from the content area's top
    bool headerAbove = false; // the header is drawn at `top`, the row below it
};

struct ListPagination {
    std::vector<RowPlacement> rows;
    int32_t pageCount = 1; // an empty list still takes a page for its frame
};

ListPagination PaginateRows(int32_t headerHeight, std::span<const int32_t> rowHeights, int32_t contentHeight);

// The printout as a whole: page numbers are 1-based.
class PrintPlan {
public:
    // `pageCounts[i]` pages for `sections[i]` (at least one each).
    PrintPlan(std::vector<SectionSpec> sections, std::span<const int32_t> pageCounts);

    // 0 when no section prints; the print loop still tries page 1.
    int32_t LastPage() const { return m_lastPage; }
    // The section holding `page`, or none.
    const SectionSpec* SectionOfPage(int32_t page) const;
    int32_t FirstPageOf(std::size_t sectionIndex) const { return m_firstPages.at(sectionIndex); }
    int32_t PageCountOf(std::size_t sectionIndex) const { return m_pageCounts.at(sectionIndex); }
    // The page's paper orientation; a page of no section prints landscape.
    bool IsLandscape(int32_t page) const;
    // "k / n" for a list page, empty on the drawing sheet and off the plan.
    std::string PageText(int32_t page) const;
    // Whether the print loop goes on with `page`; page 1 is always printed,
    // since a print job needs at least one page.
    bool ContinuePrinting(int32_t page) const { return page >= 1 && page <= std::max(m_lastPage, 1); }

private:
    std::vector<SectionSpec> m_sections;
    std::vector<int32_t> m_pageCounts;
    std::vector<int32_t> m_firstPages;
    int32_t m_lastPage = 0;
};

// The drawing sheet at a whole-number scale 1:denominator.
struct DrawingScale {
    int32_t denominator = 0;
    double unitsPerDrawingUnit = 0; // device units per millimetre of drawing
    int32_t originX = 0;            // drawing coordinates at the area's corner
    int32_t originY = 0;
};

// The denominator N of the whole-number scale 1:N at which `extents` fit
// `area`. None when the extents or the area are empty or inverted, or the
// scale is out of range: the sheet then prints its frame only.
std::optional<int32_t> DrawingScaleDenominator(const platform::Rect& area, const platform::Rect& extents,
                                               double unitsPerMm);
// The drawing at 1:`denominator` with its extents' corner at the area's.
DrawingScale DrawingScaleAt(const platform::Rect& area, const platform::Rect& extents, double unitsPerMm,
                            int32_t denominator);
// Both: the drawing at the largest whole-number scale that fits the area.
std::optional<DrawingScale> ComputeDrawingScale(const platform::Rect& area, const platform::Rect& extents,
                                                double unitsPerMm);

} // namespace view
