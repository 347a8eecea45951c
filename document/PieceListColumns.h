#pragma once
// What the parts and connection lists show of a row: their columns, the cell
// values, bold and shaded rows and the colour of articles that do not fit
// the drawing's medium. The list windows only display these answers.

#include "document/CPieceEntry.h"

#include "platform/Canvas.h"
#include "support/ccVariant.h"

#include <cstdint>
#include <string>
#include <vector>

struct PieceListColumn {
    int32_t id;
    const char* titleKey;  // language key
    int32_t width;
    int32_t typeCode;  // typed-value code: 520 whole number, 10 text
};

// The columns of the parts list (mode 1) or connection list (mode 2), in
// order; none for another mode.
std::vector<PieceListColumn> PieceListColumns(int32_t mode);

// Column `columnId` of `row`: numbers as 4-byte integers, texts as
// Windows-1252 texts, empty for an unknown column and for the count of a
// connection's own row (it has no count, which is not 0).
ccVariant PieceCellValue(const CPieceEntry& row, int32_t columnId, int32_t mode);

// Parts list: object rows bold, accessory rows plain; the connection list
// has no bold rows.
bool IsPieceEntryBold(const CPieceEntry& row, int32_t mode);
// Rows with an odd number are shaded, so an object or connection and its
// accessories form one block.
bool IsPieceEntryShaded(const CPieceEntry& row);
// True when the parts list shows the row in kOffMediumColour: an accessory
// whose article does not fit `medium` (1 gas, 2 water, 3 sewage). Rows
// without media fit everything; another medium colours nothing.
bool IsPieceEntryOffMedium(const CPieceEntry& row, int32_t mode, int32_t medium);
inline constexpr platform::Color kOffMediumColour = platform::Rgb(220, 0, 0);

// The comment as one line, as the parts list and its CSV file show it: CR
// and LF become blanks, runs of blanks one blank.
std::string CleanPieceComment(std::string comment);
