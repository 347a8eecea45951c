/*
 * Lays out and prints a one-row table. Columns are added left to right with fixed widths, and
 * heights are measured with DrawText's calculate mode at the column's inner width. The header and
 * the row both go through DrawCells, which frames each cell and hands its inset rectangle to a
 * per-cell painter. A column's second text is measured and drawn in an 8-point font, after which
 * the previous font is selected again.
 */
#include "view/CPMTable.h"

#include <algorithm>

namespace view {

namespace {

// Only exactly TA_RIGHT or TA_CENTER map across; any other value, combined flags included, prints
// left.
unsigned DrawTextAlignment(unsigned alignment)
{
    switch (alignment) {
    case platform::TA_RIGHT:
        return platform::DT_RIGHT;
    case platform::TA_CENTER:
        return platform::DT_CENTER;
    default:
        return platform::DT_LEFT;
    }
}

unsigned CellFormat(const CPMColumn& column)
{
    return platform::DT_WORDBREAK | platform::DT_NOPREFIX | DrawTextAlignment(column.alignment);
}

// The small font of the second texts: 8 pt Arial on the canvas's resolution.
platform::Font SmallFont(const platform::Canvas& canvas)
{
    return platform::PointFont(80, "Arial", canvas.LogPixelsY());
}

} // namespace

CPMTable::CPMTable(platform::Canvas& canvas, const platform::Rect& rect)
    : m_rect(rect), m_inset(canvas.GetTextExtent("X").cy / 6)
{
}

CPMColumn& CPMTable::AddColumn(platform::Canvas& canvas, unsigned alignment, std::string title,
                               const char* widthTemplate)
{
    CPMColumn column;
    column.title = std::move(title);
    column.alignment = alignment;
    if (widthTemplate != nullptr) {
        column.width = canvas.GetTextExtent(widthTemplate).cx + 2 * m_inset;
    } else {
        // The filling column takes the table width less every column added before it, so 1000 less
        // 200 and 300 leaves 500; columns added after it are not subtracted.
        column.width = m_rect.Width();
        for (const CPMColumn& before : m_columns)
            column.width -= before.width;
    }
    return m_columns.emplace_back(std::move(column));
}

// Measured in the width the text is drawn in (inside the insets), so that
// the measured height is the height the wrapped text really takes.
int32_t CPMTable::TextHeight(platform::Canvas& canvas, const CPMColumn& column, const std::string& text) const
{
    // A zero-height rectangle with DT_CALCRECT measures without drawing, and the returned height
    // is that of the wrapped text.
    platform::Rect rect{0, 0, column.width - 2 * m_inset, 0};
    return canvas.DrawText(text, rect, CellFormat(column) | platform::DT_CALCRECT);
}

int32_t CPMTable::SecondTextHeight(platform::Canvas& canvas, const CPMColumn& column) const
{
    if (column.secondText.empty())
        return 0;
    const platform::Font previous = canvas.SelectFont(SmallFont(canvas));
    const int32_t height = TextHeight(canvas, column, column.secondText);
    canvas.SelectFont(previous);
    return height;
}

int32_t CPMTable::GetHeaderHeight(platform::Canvas& canvas) const
{
    int32_t tallest = 0;
    for (const CPMColumn& column : m_columns)
        tallest = std::max(tallest, TextHeight(canvas, column, column.title));
    return tallest + 2 * m_inset;
}

int32_t CPMTable::GetRowHeight(platform::Canvas& canvas) const
{
    int32_t tallest = 0;
    // A row is as tall as its tallest cell, second text included, plus the inset above and below.
    for (const CPMColumn& column : m_columns)
        tallest = std::max(tallest, TextHeight(canvas, column, column.text) + SecondTextHeight(canvas, column));
    return tallest + 2 * m_inset;
}

template <typename DrawCell>
void CPMTable::DrawCells(platform::Canvas& canvas, int32_t x, int32_t y, int32_t height, DrawCell drawCell) const
{
    const platform::Brush black = platform::SolidBrush(platform::Rgb(0, 0, 0));
    int32_t left = x;
    for (const CPMColumn& column : m_columns) {
        platform::Rect cell{left, y, left + column.width, y + height};
        canvas.FrameRect(cell, black);
        // The frame goes on the full cell, and the cell is then shrunk so the text keeps the inset
        // clear of the frame.
        cell.Inflate(-m_inset, -m_inset);
        drawCell(column, cell);
        left += column.width;
    }
}

void CPMTable::DrawHeader(platform::Canvas& canvas, int32_t x, int32_t y) const
{
    DrawCells(canvas, x, y, GetHeaderHeight(canvas), [&](const CPMColumn& column, platform::Rect& cell) {
        canvas.DrawText(column.title, cell, CellFormat(column));
    });
}

void CPMTable::DrawRow(platform::Canvas& canvas, int32_t x, int32_t y) const
{
    DrawCells(canvas, x, y, GetRowHeight(canvas), [&](const CPMColumn& column, platform::Rect& cell) {
        const int32_t mainHeight = canvas.DrawText(column.text, cell, CellFormat(column));
        if (column.secondText.empty())
            return;
        const platform::Font previous = canvas.SelectFont(SmallFont(canvas));
        // The small text starts just below where the main text ended.
        cell.top += mainHeight;
        canvas.DrawText(column.secondText, cell, CellFormat(column));
        canvas.SelectFont(previous);
    });
}

} // namespace view
