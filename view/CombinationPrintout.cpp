/*
 * Prints a combination of drawing files. Overview pages come first, with kCellsPerPage cells each:
 * one file per cell, framed, with its path and the drawing scaled into it. Summary pages follow,
 * listing the article totals. Paginate must run before DrawPage, since it sets the page
 * rectangles, fonts, row heights and page counts that DrawPage reads. Every page gets the same
 * head, content and foot frames, and the foot block numbers the pages; a cell's file is read again
 * each time its cell is drawn.
 */
#include "view/CombinationPrintout.h"

#include "document/CBrenvikCADDoc.h"

#include "platform/CodePage.h"
#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

using platform::Rect;

constexpr int32_t kMarginMm = 20;
constexpr int32_t kPathInsetMm = 1;
constexpr int32_t kDrawingInsetMm = 9;
constexpr platform::Color kTextGrey = platform::Rgb(208, 208, 208);
const platform::Brush kBlack = platform::SolidBrush(platform::Rgb(0, 0, 0));

// Counts the pages needed, rounded up: 9 items at 8 a page give 2, and no items give none.
int32_t PagesFor(std::size_t items, int32_t perPage)
{
    return static_cast<int32_t>((items + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage));
}

// Whole device units per millimetre (the remainder dropped, unlike the
// exact PageMetrics::UnitsPerMmX/Y of the drawing's printout): the
// combination print's margins are whole multiples of it. None when the
// printer reports no size.
int32_t WholeUnitsPerMm(int32_t units, int32_t mm)
{
    // For example, 4960 units over 210 mm gives 23.
    return mm > 0 ? units / mm : 0;
}

Rect Shrunk(Rect rect, int32_t dx, int32_t dy)
{
    rect.Inflate(-dx, -dy);
    return rect;
}

} // namespace

CombinationPrintout::CombinationPrintout(std::vector<CCombinationFile> files, std::vector<CCombinationArticle> totals,
                                         const PrintDevice& device, bool landscape, CombinationFootBlock footBlock)
    : m_files(std::move(files)),
      m_totals(std::move(totals)),
      m_metrics(device.Metrics(landscape)),
      m_landscape(landscape),
      m_footBlock(std::move(footBlock))
{
}

int32_t CombinationPrintout::Paginate(platform::Canvas& measurer)
{
    const PageMetrics& m = m_metrics;
    // The physical page in printable-area coordinates, which start at the physical offset.
    Rect page{-m.physicalOffsetX, -m.physicalOffsetY, m.physicalWidth - m.physicalOffsetX,
              m.physicalHeight - m.physicalOffsetY};
    m_unitsPerMmX = WholeUnitsPerMm(m.horzRes, m.horzSize);
    m_unitsPerMmY = WholeUnitsPerMm(m.vertRes, m.vertSize);
    page = Shrunk(page, kMarginMm * m_unitsPerMmX, kMarginMm * m_unitsPerMmY);

    // The fonts follow the measurer's resolution, and the measurer's font is restored after the
    // three heights are measured.
    m_fonts = MakePrintFonts(measurer.LogPixelsY());
    const platform::Font callersFont = measurer.SelectFont(m_fonts.normal);
    const int32_t rowText = measurer.GetTextExtent("W").cy;
    measurer.SelectFont(m_fonts.small);
    const int32_t footText = measurer.GetTextExtent("X").cy;
    measurer.SelectFont(m_fonts.title);
    const int32_t titleText = measurer.GetTextExtent("G").cy;
    measurer.SelectFont(callersFont);

    m_rowInset = rowText / 6;
    m_rowHeight = std::max(rowText + 2 * m_rowInset, 1);
    // The foot holds two rows of small text, each with a sixth of its height above and below.
    const int32_t footHeight = 2 * (footText + 2 * (footText / 6));
    m_titleInset = titleText / 6;
    const int32_t headHeight = titleText + 2 * m_titleInset;
    m_head = {page.left, page.top, page.right, page.top + headHeight};
    m_foot = {page.left, page.bottom - footHeight, page.right, page.bottom};
    // The bottom is clamped, so a foot that reaches above the head gives an empty content rather
    // than an inverted one.
    m_content = {page.left, m_head.bottom, page.right, std::max(m_head.bottom, m_foot.top)};

    // The head row takes one row; paper too small for a list row still
    // prints one per page (cut off) rather than none.
    m_rowsPerPage = std::max(m_content.Height() / m_rowHeight - 1, 1);
    m_overviewPages = PagesFor(m_files.size(), kCellsPerPage);
    // Summary pages come after the overview pages, m_rowsPerPage rows each. Content 2000 high with
    // rows of 50 gives 40 rows, less the head row: 39 a page. A combination with no files and no
    // totals still has one page.
    m_pageCount = std::max(m_overviewPages + PagesFor(m_totals.size(), m_rowsPerPage), 1);
    return m_pageCount;
}

Rect CombinationPrintout::OverviewCell(int32_t k) const
{
    // Portrait content gets two columns of four cells, landscape four
    // columns of two; the last column and row take what division left.
    const bool portrait = m_content.Width() < m_content.Height();
    const int32_t columns = portrait ? 2 : 4;
    const int32_t rows = kCellsPerPage / columns;
    const int32_t width = m_content.Width() / columns;
    const int32_t height = m_content.Height() / rows;
    // In portrait, k = 5 is column 1, row 2. With a content 1001 wide, the cells are 500 wide and
    // the last column gets 501.
    const int32_t column = k % columns;
    const int32_t row = k / columns;
    Rect cell{m_content.left + column * width, m_content.top + row * height, 0, 0};
    cell.right = column == columns - 1 ? m_content.right : cell.left + width;
    cell.bottom = row == rows - 1 ? m_content.bottom : cell.top + height;
    return cell;
}

void CombinationPrintout::DrawPage(platform::Canvas& canvas, int32_t page)
{
    // A page outside 1 to the page count draws nothing.
    if (page < 1 || page > m_pageCount)
        return;
    canvas.SetBkMode(platform::BkMode::Transparent);
    canvas.FrameRect(m_content, kBlack);
    canvas.FrameRect(m_head, kBlack);
    canvas.FrameRect(m_foot, kBlack);
    m_footBlock.PrintPageHeader(canvas, m_foot, m_fonts.small, page, m_pageCount);

    const bool overview = page <= m_overviewPages;
    const platform::Font callersFont = canvas.SelectFont(m_fonts.title);
    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    canvas.TextOut(m_head.left + m_titleInset, m_head.top + m_titleInset,
                   ccGetLngText(overview ? "LID_TXT_PRINT_COMBINED_OVERVIEW_TITLE"
                                         : "LID_TXT_PRINT_COMBINED_OVERVIEW_SUMMARY"));
    canvas.SelectFont(callersFont);

    if (!overview) {
        // Summary pages are counted from 0, after the overview pages.
        DrawSummaryPage(canvas, page - m_overviewPages - 1);
        return;
    }
    // Page p shows the files from (p - 1) times kCellsPerPage on; the last page may hold fewer.
    const std::size_t first = static_cast<std::size_t>(page - 1) * kCellsPerPage;
    for (int32_t k = 0; k < kCellsPerPage && first + k < m_files.size(); ++k)
        DrawOverviewCell(canvas, m_files[first + k], OverviewCell(k));
}

void CombinationPrintout::DrawOverviewCell(platform::Canvas& canvas, CCombinationFile& file, const Rect& cell)
{
    canvas.FrameRect(cell, kBlack);

    Rect pathBox = Shrunk(cell, kPathInsetMm * m_unitsPerMmX, kPathInsetMm * m_unitsPerMmY);
    const platform::Font callersFont = canvas.SelectFont(platform::PointFont(75, "Arial", canvas.LogPixelsY()));
    canvas.SetTextColor(platform::Rgb(0, 0, 0));
    // A path is no label: an '&' in it is printed as it stands. Shortened,
    // it fits the box, so it needs no clip (a clip on a printed page's DC
    // is reset to the DC's size, which cut off the rest of the page).
    canvas.DrawText(std::string(platform::kUtf8TextPrefix) + file.GetPath(), pathBox,
                    platform::DT_SINGLELINE | platform::DT_PATH_ELLIPSIS | platform::DT_NOPREFIX |
                        platform::DT_NOCLIP);
    canvas.SelectFont(callersFont);

    // Read for this cell only; a file that can no longer be read since the
    // totals were taken keeps its frame and path.
    CBrenvikCADDoc doc;
    // The drawing is fitted inside both the path inset and the drawing inset.
    if (file.Read(doc))
        DrawDrawing(canvas, doc, Shrunk(cell, (kPathInsetMm + kDrawingInsetMm) * m_unitsPerMmX,
                                        (kPathInsetMm + kDrawingInsetMm) * m_unitsPerMmY));
}

void CombinationPrintout::DrawDrawing(platform::Canvas& canvas, const CBrenvikCADDoc& doc, const Rect& area)
{
    const Rect extents = doc.GetDrawingExtents(false);
    if (extents.IsEmpty() || area.IsEmpty())
        return;
    // The drawing fills the area as far as it can, at no particular scale.
    const double s = std::min(static_cast<double>(area.Width()) / extents.Width(),
                              static_cast<double>(area.Height()) / extents.Height());
    // s is the smaller of the two ratios, so the drawing keeps its shape. origin is the drawing
    // point that lands on the area's top left: extents left 1000, area left 200 and s 0.5 give
    // 1000 - 400 = 600, and (1000 - 600) x 0.5 = 200.
    const platform::Point origin{platform::SaturatingToInt(extents.left - std::trunc(area.left / s)),
                                 platform::SaturatingToInt(extents.top - std::trunc(area.top / s))};

    // The current font is read from the canvas state, since no font is selected here that would
    // hand it back.
    const platform::Font callersFont = canvas.State().font;
    const platform::Color callersColor = canvas.SetTextColor(kTextGrey);
    const unsigned callersAlign = canvas.SetTextAlign(platform::TA_CENTER | platform::TA_BASELINE);
    for (const auto& text : doc.Texts()) {
        platform::Font font = platform::PointFont(80, "Arial", canvas.LogPixelsY());
        // Text heights and positions scale by s, like the objects. The angle is written in tenths
        // and negated, so 90 becomes an escapement of -900.
        font.height = -platform::SaturatingToInt(std::trunc(text->m_dHeight * s));
        font.escapement = -platform::SaturatingToInt(text->m_dAngle * 10.0);
        // Height 0 would mean the default size: a text too small to see is
        // left out rather than printed large.
        if (font.height == 0)
            continue;
        canvas.SelectFont(font);
        canvas.TextOut(platform::SaturatingToInt((text->m_dX - origin.x) * s),
                       platform::SaturatingToInt((text->m_dY - origin.y) * s), text->m_strText);
    }
    canvas.SetTextAlign(callersAlign);
    canvas.SetTextColor(callersColor);
    canvas.SelectFont(callersFont);

    // Objects draw with the default pen selected, and the caller's pen comes back afterwards.
    const platform::Pen callersPen = canvas.SelectPen(platform::Pen{});
    for (const auto& object : doc.Objects())
        object->Draw(canvas, s, &origin);
    canvas.SelectPen(callersPen);
}

// Draws one summary page of up to m_rowsPerPage totals under a bold head row. The count and order
// number columns are as wide as their titles plus three spaces, the caption takes the rest, and
// the count is right-aligned inside its column.
void CombinationPrintout::DrawSummaryPage(platform::Canvas& canvas, int32_t summaryPage)
{
    const std::string countTitle = ccGetLngText("LID_TXT_PRINT_COMBINED_COUNT");
    const std::string orderTitle = ccGetLngText("LID_TXT_PRINT_COMBINED_ORDERNR");
    const int32_t L = m_content.left;
    const int32_t T = m_content.top;
    const int32_t R = m_rowHeight;
    const int32_t pA = m_rowInset;

    const platform::Font callersFont = canvas.SelectFont(m_fonts.bold);
    const int32_t w1 = canvas.GetTextExtent(countTitle + "   ").cx;
    const int32_t w2 = canvas.GetTextExtent(orderTitle + "   ").cx;
    // Each row gets its bottom line across the content and the two column separators.
    const auto rowLines = [&](int32_t top) {
        canvas.MoveTo(L, top + R);
        canvas.LineTo(m_content.right, top + R);
        for (const int32_t x : {L + w1, L + w1 + w2}) {
            canvas.MoveTo(x, top);
            canvas.LineTo(x, top + R);
        }
    };

    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    canvas.TextOut(L + pA, T + pA, countTitle);
    canvas.TextOut(L + pA + w1, T + pA, orderTitle);
    canvas.TextOut(L + pA + w1 + w2, T + pA, ccGetLngText("LID_TXT_PRINT_COMBINED_CAPTION"));
    rowLines(T);

    canvas.SelectFont(m_fonts.normal);
    const std::size_t first = static_cast<std::size_t>(summaryPage) * static_cast<std::size_t>(m_rowsPerPage);
    for (int32_t r = 0; r < m_rowsPerPage && first + r < m_totals.size(); ++r) {
        const CCombinationArticle& total = m_totals[first + r];
        // Row r sits one row lower than its index, since the head row takes the first.
        const int32_t top = T + (r + 1) * R;
        canvas.SetTextAlign(platform::TA_RIGHT | platform::TA_TOP);
        canvas.TextOut(L + w1 - pA, top + pA, std::to_string(total.m_nCount));
        canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
        canvas.TextOut(L + pA + w1, top + pA, total.m_strOrderNumber);
        canvas.TextOut(L + pA + w1 + w2, top + pA, total.m_strCaption);
        rowLines(top);
    }
    canvas.SelectFont(callersFont);
}

} // namespace view
