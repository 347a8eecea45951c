/*
 * Computes where the tiles of a column-filled tile list lie from the tile size, tile count, client
 * size and first shown column. The constructor fixes the row count and clamps the first column.
 * The other methods map between tile index, client rectangle and the range of visible indexes.
 */
#include "TileLayout.h"

#include <algorithm>

TileLayout::TileLayout(int32_t tileSize, int32_t tileCount, platform::Size client, int32_t firstColumn)
    : m_tileSize(std::max(1, tileSize)),
      m_tileCount(std::max(0, tileCount)),
      m_client(client),
      m_rows(std::max(1, client.cy / m_tileSize)),
      m_firstColumn(0)
{
    // Set in the body because MaxFirstColumn reads m_rows, m_tileCount and m_client. With 10
    // tiles, 3 rows and 2 visible columns, it is at most 4 - 2 = 2.
    m_firstColumn = std::clamp(firstColumn, 0, MaxFirstColumn());
}

int32_t TileLayout::Columns() const { return (m_tileCount + m_rows - 1) / m_rows; }

int32_t TileLayout::VisibleColumns() const { return std::max(1, m_client.cx / m_tileSize); }

int32_t TileLayout::MaxFirstColumn() const { return std::max(0, Columns() - VisibleColumns()); }

platform::Rect TileLayout::TileRect(int32_t index) const
{
    const int32_t left = (index / m_rows - m_firstColumn) * m_tileSize;
    const int32_t top = index % m_rows * m_tileSize;
    return {left, top, left + m_tileSize, top + m_tileSize};
}

int32_t TileLayout::TileAt(platform::Point client) const
{
    if (client.x < 0 || client.y < 0)
        return -1;
    const int32_t row = client.y / m_tileSize;
    if (row >= m_rows)
        return -1;
    // Example: tile size 32, 3 rows, first column 1. Point (40, 70) is row 2 and column 1 + 1 = 2,
    // so the index is 2 * 3 + 2 = 8.
    const int32_t index = (client.x / m_tileSize + m_firstColumn) * m_rows + row;
    return index < m_tileCount ? index : -1;
}

int32_t TileLayout::FirstVisibleTile() const { return std::min(m_tileCount, m_firstColumn * m_rows); }

int32_t TileLayout::EndVisibleTile() const
{
    // A partly visible column at the right edge is painted too.
    const int32_t columns = (m_client.cx + m_tileSize - 1) / m_tileSize;
    const int64_t end = int64_t(m_firstColumn + columns) * m_rows;
    return static_cast<int32_t>(std::min<int64_t>(m_tileCount, end));
}
