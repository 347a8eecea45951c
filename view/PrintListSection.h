#pragma once
// Lays a list out on pages and draws one of them: every row is written into
// the table's columns, measured, placed by PaginateRows, and drawn only when
// it lands on the page being printed. The header repeats at the top of every
// page, in bold.

#include "platform/Canvas.h"
#include "view/CPMTable.h"
#include "view/PrintLayout.h"

#include <cstddef>
#include <functional>

namespace view {

class PrintListSection {
public:
    // `fillRow(i)` writes row i's texts into the table's columns.
    PrintListSection(CPMTable& table, std::size_t rowCount, std::function<void(std::size_t)> fillRow,
                     PrintFonts fonts);

    // Measures all rows for a content area `contentHeight` high.
    ListPagination Paginate(platform::Canvas& canvas, int32_t contentHeight) const;
    // Draws the header and rows that `pagination` puts on `page` (0-based).
    void DrawPage(platform::Canvas& canvas, const ListPagination& pagination, int32_t page,
                  const platform::Rect& content) const;

private:
    // The header is measured in the bold font it is drawn in, so that the
    // first row of a page starts right below it.
    int32_t HeaderHeight(platform::Canvas& canvas) const;

    CPMTable& m_table;
    std::size_t m_rowCount;
    std::function<void(std::size_t)> m_fillRow;
    PrintFonts m_fonts;
};

} // namespace view
