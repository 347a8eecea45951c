/*
 * Answers the parts and connection list windows from a row alone. PieceListColumns gives the
 * column set of a mode, and PieceCellValue, switching on the same column ids, fills one cell. The
 * mode picks the column set and also changes what some cells and styles return, so callers pass
 * the same mode to each function.
 */
#include "PieceListColumns.h"

#include "document/CConnectionEntry.h"

#include "catalog/AltDescriptions.h"
#include "catalog/MediumSuitability.h"

#include <algorithm>

namespace {

constexpr int32_t kWholeNumber = 520;
constexpr int32_t kText = 10;

enum ColumnId : int32_t {
    kNumber = 10,
    kFrom = 12,
    kTill = 14,
    kCount = 20,
    kOrderNumber = 30,
    kCaption = 40,
    kAlternative = 50,
    kComment = 60,
};

} // namespace

std::vector<PieceListColumn> PieceListColumns(int32_t mode)
{
    // Any other mode yields an empty list, so the window shows no columns.
    if (mode != kPieceModeParts && mode != kPieceModeConnections)
        return {};
    std::vector<PieceListColumn> columns;
    // Parts list: number, count, order number, caption, alternative, comment. The connection list
    // has from and till in place of number and no comment, so each mode has six columns.
    if (mode == kPieceModeParts) {
        columns.push_back({kNumber, "LID_LIST_PIECES_NUMBER", 50, kWholeNumber});
    } else {
        columns.push_back({kFrom, "LID_LIST_CONNECT_FROM", 50, kWholeNumber});
        columns.push_back({kTill, "LID_LIST_CONNECT_TILL", 50, kWholeNumber});
    }
    columns.push_back({kCount, "LID_LIST_PIECES_COUNT", 50, kWholeNumber});
    columns.push_back({kOrderNumber, "LID_LIST_PIECES_ORDERNR", 120, kText});
    columns.push_back({kCaption, "LID_LIST_PIECES_CAPTION", 200, kText});
    columns.push_back({kAlternative, "LID_LIST_PIECES_ALTERNATE", 200, kText});
    if (mode == kPieceModeParts)
        columns.push_back({kComment, "LID_LIST_PIECES_COMMENT", 300, kText});
    return columns;
}

ccVariant PieceCellValue(const CPieceEntry& row, int32_t columnId, int32_t mode)
{
    switch (columnId) {
    case kNumber: return ccVariant::FromLong(row.m_nNumber);
    case kFrom:
        return row.m_pConnection ? ccVariant::FromLong(row.m_pConnection->m_nFromObject) : ccVariant();
    case kTill:
        return row.m_pConnection ? ccVariant::FromLong(row.m_pConnection->m_nToObject) : ccVariant();
    case kCount:
        // A connection's own row (not a sub-row) gets an empty cell, while its accessory rows show
        // their count.
        if (mode == kPieceModeConnections && !row.m_bSubRow)
            return {};
        return ccVariant::FromLong(row.m_nCount);
    case kOrderNumber: return ccVariant::FromText(row.m_strOrderNumber);
    case kCaption: return ccVariant::FromText(row.m_strCaption);
    case kAlternative: return ccVariant::FromText(GetAltDescription(row.m_strOrderNumber));
    case kComment: return ccVariant::FromText(CleanPieceComment(row.m_strComment));
    default: return {};
    }
}

bool IsPieceEntryBold(const CPieceEntry& row, int32_t mode) { return mode == kPieceModeParts && !row.m_bSubRow; }

// In C++ -3 % 2 is -1, so negative odd numbers are shaded too: 3 and -3 shade, 4 does not.
bool IsPieceEntryShaded(const CPieceEntry& row) { return row.m_nNumber % 2 != 0; }

bool IsPieceEntryOffMedium(const CPieceEntry& row, int32_t mode, int32_t medium)
{
    return mode == kPieceModeParts && !SuitsMedium({row.m_bFitsGas, row.m_bFitsWater, row.m_bFitsSewage}, medium);
}

std::string CleanPieceComment(std::string comment)
{
    std::replace(comment.begin(), comment.end(), '\r', ' ');
    std::replace(comment.begin(), comment.end(), '\n', ' ');
    // Line breaks become blanks first, so "a\r\n  b" turns into "a" with four blanks and "b", and
    // then "a b". unique keeps the first blank of each run, and the erase drops the tail that
    // unique leaves behind.
    const auto end = std::unique(comment.begin(), comment.end(), [](char a, char b) { return a == ' ' && b == ' '; });
    comment.erase(end, comment.end());
    return comment;
}
