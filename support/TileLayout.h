#pragma once
// Where the tiles of a multi-column tile list lie: square tiles filled
// column by column, top to bottom, as many rows as the client height holds
// (at least one), scrolled horizontally by whole columns. Pure arithmetic,
// so the tile list's hit testing and scroll range are tested without a
// window.

#include "platform/Rect.h"

#include <cstdint>

class TileLayout {
public:
    TileLayout(int32_t tileSize, int32_t tileCount, platform::Size client, int32_t firstColumn);

    int32_t Rows() const { return m_rows; }
    int32_t Columns() const;
    // Columns wholly visible in the client width (at least one).
    int32_t VisibleColumns() const;
    // The largest first column: the last column then ends in view.
    int32_t MaxFirstColumn() const;
    int32_t FirstColumn() const { return m_firstColumn; }

    // The tile's rectangle in client coordinates (it may lie outside the
    // client area).
    platform::Rect TileRect(int32_t index) const;
    // The tile under a client point; -1 outside every tile (also in the
    // empty cells after the last tile and left of the client area).
    int32_t TileAt(platform::Point client) const;
    // The tiles a paint of the client area touches: [first, last), clipped
    // to the tile count.
    int32_t FirstVisibleTile() const;
    int32_t EndVisibleTile() const;

private:
    int32_t m_tileSize;
    int32_t m_tileCount;
    platform::Size m_client;
    int32_t m_rows;
    int32_t m_firstColumn;  // clamped to [0, MaxFirstColumn()]
};
