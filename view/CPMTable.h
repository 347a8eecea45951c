#pragma once
// A printed table of columns that holds one row at a time: the caller writes
// the cells' texts, measures the row to place it on a page, draws it, and
// overwrites the texts for the next row. Cells are framed in black and their
// texts wrap at word boundaries inside an inset.

#include "platform/Canvas.h"

#include <deque>
#include <string>

namespace view {

struct CPMColumn {
    std::string title;      // header text
    std::string text;       // the current row's main text
    std::string secondText; // printed small below the main text
    unsigned alignment = platform::TA_LEFT; // TA_LEFT, TA_RIGHT or TA_CENTER
    int32_t width = 0;      // device units
};

class CPMTable {
public:
    // The inset is a sixth of the height of "X" in the canvas's current font.
    CPMTable(platform::Canvas& canvas, const platform::Rect& rect);

    // `widthTemplate`: the column is as wide as this text plus the insets;
    // without one it takes what the columns so far leave of the table. The
    // column stays valid while the table lives, so its width can be changed.
    CPMColumn& AddColumn(platform::Canvas& canvas, unsigned alignment, std::string title,
                         const char* widthTemplate);

    int32_t GetHeaderHeight(platform::Canvas& canvas) const;
    int32_t GetRowHeight(platform::Canvas& canvas) const;
    // Draw with the top left corner at (x, y).
    void DrawHeader(platform::Canvas& canvas, int32_t x, int32_t y) const;
    void DrawRow(platform::Canvas& canvas, int32_t x, int32_t y) const;

    int32_t Inset() const { return m_inset; }
    const std::deque<CPMColumn>& Columns() const { return m_columns; }
    // For writing the current row's texts.
    std::deque<CPMColumn>& Columns() { return m_columns; }

private:
    int32_t TextHeight(platform::Canvas& canvas, const CPMColumn& column, const std::string& text) const;
    int32_t SecondTextHeight(platform::Canvas& canvas, const CPMColumn& column) const;
    // The cell of each column in turn, already framed, shrunk by the inset.
    template <typename DrawCell>
    void DrawCells(platform::Canvas& canvas, int32_t x, int32_t y, int32_t height, DrawCell drawCell) const;

    platform::Rect m_rect;
    int32_t m_inset = 0;
    std::deque<CPMColumn> m_columns; // a deque keeps handed-out columns in place
};

} // namespace view
