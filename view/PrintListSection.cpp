/*
 * Binds a table, a row-filling callback and the print fonts. Paginate fills and measures every row
 * through the callback, and DrawPage fills again only the rows placed on the requested page before
 * drawing them, so the callback must write the same texts for an index both times. Each method
 * restores the canvas's font before it returns.
 */
#include "view/PrintListSection.h"

#include <utility>
#include <vector>

namespace view {

PrintListSection::PrintListSection(CPMTable& table, std::size_t rowCount, std::function<void(std::size_t)> fillRow,
                                   PrintFonts fonts)
    : m_table(table), m_rowCount(rowCount), m_fillRow(std::move(fillRow)), m_fonts(std::move(fonts))
{
}

int32_t PrintListSection::HeaderHeight(platform::Canvas& canvas) const
{
    // Selected only to measure; the caller's font is put back at once.
    const platform::Font previous = canvas.SelectFont(m_fonts.bold);
    const int32_t height = m_table.GetHeaderHeight(canvas);
    canvas.SelectFont(previous);
    return height;
}

ListPagination PrintListSection::Paginate(platform::Canvas& canvas, int32_t contentHeight) const
{
    const int32_t headerHeight = HeaderHeight(canvas);
    const platform::Font previous = canvas.SelectFont(m_fonts.normal);
    std::vector<int32_t> heights;
    heights.reserve(m_rowCount);
    for (std::size_t i = 0; i < m_rowCount; ++i) {
        // The height depends on the texts just written and on the normal font selected above.
        m_fillRow(i);
        heights.push_back(m_table.GetRowHeight(canvas));
    }
    canvas.SelectFont(previous);
    return PaginateRows(headerHeight, heights, contentHeight);
}

void PrintListSection::DrawPage(platform::Canvas& canvas, const ListPagination& pagination, int32_t page,
                                const platform::Rect& content) const
{
    const int32_t headerHeight = HeaderHeight(canvas);
    const platform::Font previous = canvas.SelectFont(m_fonts.normal);
    // Placement i belongs to row i, so the pagination must come from Paginate over these same
    // rows.
    for (std::size_t i = 0; i < pagination.rows.size(); ++i) {
        const RowPlacement& row = pagination.rows[i];
        if (row.page != page)
            continue;
        int32_t y = content.top + row.top;
        if (row.headerAbove) {
            canvas.SelectFont(m_fonts.bold);
            m_table.DrawHeader(canvas, content.left, y);
            canvas.SelectFont(m_fonts.normal);
            // The row starts right below the header, which was measured in the same bold font.
            y += headerHeight;
        }
        m_fillRow(i);
        m_table.DrawRow(canvas, content.left, y);
    }
    canvas.SelectFont(previous);
}

} // namespace view
