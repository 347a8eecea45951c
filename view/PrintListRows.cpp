/*
 * Builds the row sequence of each printed list from the drawing's piece and connection entries,
 * keeping only pointers to them, and writes one row at a time into the table's columns in the
 * order AddListColumns creates them. Fill first clears every cell and second text, so nothing of
 * the previous row survives, then sets the section's cells and the one second text it uses; the
 * connection list uses none.
 */
#include "view/PrintListRows.h"

#include "catalog/AltDescriptions.h"
#include "document/CConnectionEntry.h"
#include "support/ccText.h"

#include <algorithm>
#include <array>
#include <span>

namespace view {

namespace {

// The tender block of a parts list row: the texts set, each ending in an
// empty line, after an empty line when a comment precedes them.
std::string PartsListSecondText(const CPieceEntry& row, bool extendedTenderTexts)
{
    // Without extended texts only the comment is shown. Example: comment "A", title "T" and no
    // other texts give "A\n\nT\n\n".
    std::string text = row.m_strComment;
    if (!extendedTenderTexts)
        return text;
    if (!row.m_strComment.empty())
        text += "\n\n";
    const PieceTenderTexts& tender = row.Tender();
    for (const std::string* part : {&tender.m_strTitle, &tender.m_strText, &tender.m_strProductText}) {
        if (!part->empty())
            text += *part + "\n\n";
    }
    return text;
}

// The tender section's own block: the comment line is always there, and the
// product text ends the block with a single line break.
std::string TenderSecondText(const CPieceEntry& row)
{
    // Example: no comment and only a product text "P" give "\nP\n".
    std::string text = row.m_strComment + "\n";
    if (!row.m_strComment.empty())
        text += "\n";
    const PieceTenderTexts& tender = row.Tender();
    if (!tender.m_strTitle.empty())
        text += tender.m_strTitle + "\n\n";
    if (!tender.m_strText.empty())
        text += tender.m_strText + "\n\n";
    if (!tender.m_strProductText.empty())
        text += tender.m_strProductText + "\n";
    return text;
}

std::string PieceNumber(const CPieceEntry& row)
{
    // A sub row belongs to the piece above it, so its number cell stays empty.
    return row.m_bSubRow ? std::string() : ccLongToString(row.m_nNumber);
}

void SetCells(CPMTable& table, std::span<const std::string> texts)
{
    auto& columns = table.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Texts beyond the last column are dropped, and columns without a text are emptied.
        columns[i].text = i < texts.size() ? texts[i] : std::string();
        columns[i].secondText.clear();
    }
}

} // namespace

PrintListRows::PrintListRows(PrintSection section, const PieceEntryList& parts, const PieceEntryList& connections,
                             bool extendedTenderTexts)
    : m_section(section), m_extendedTenderTexts(extendedTenderTexts)
{
    // The combined list takes both, all parts rows before all connection rows, flagged so Fill can
    // tell them apart.
    const bool withParts = section == PrintSection::PartsList || section == PrintSection::CombinedList;
    const bool withConnections = section == PrintSection::ConnectionList || section == PrintSection::CombinedList;
    if (withParts) {
        for (const auto& row : parts)
            m_rows.push_back({row.get(), false});
    }
    if (withConnections) {
        for (const auto& row : connections)
            m_rows.push_back({row.get(), true});
    }
    if (section == PrintSection::TenderTexts) {
        // An article prints once, at its first row with something to say;
        // order numbers compare exactly, letter case included.
        std::vector<const std::string*> printed;
        // Comparison is a linear search over the articles already printed, so the work grows with
        // the square of the row count.
        for (const auto& row : parts) {
            const std::string& number = row->m_strOrderNumber;
            if (std::any_of(printed.begin(), printed.end(), [&](const std::string* p) { return *p == number; }))
                continue;
            // A row with neither a tender nor a product text is skipped before its number is
            // recorded, so a later row of the same article that has text can still print.
            if (row->Tender().m_strText.empty() && row->Tender().m_strProductText.empty())
                continue;
            // The pointer refers into the parts rows, which outlive this loop.
            printed.push_back(&number);
            m_rows.push_back({row.get(), false});
        }
    }
}

void PrintListRows::Fill(std::size_t index, CPMTable& table) const
{
    // at() rejects an index past the last row by throwing.
    const CPieceEntry& row = *m_rows.at(index).entry;
    const bool connectionRow = m_rows[index].connectionRow;
    const std::string count = ccLongToString(row.m_nCount);
    // A row without a connection leaves the from and till cells empty.
    const auto from = [&] { return row.m_pConnection ? ccLongToString(row.m_pConnection->m_nFromObject) : std::string(); };
    const auto till = [&] { return row.m_pConnection ? ccLongToString(row.m_pConnection->m_nToObject) : std::string(); };
    auto& columns = table.Columns();
    switch (m_section) {
    case PrintSection::PartsList: {
        const std::array<std::string, 5> cells = {PieceNumber(row), count, row.m_strOrderNumber, row.m_strCaption,
                                                  GetAltDescription(row.m_strOrderNumber)};
        SetCells(table, cells);
        // The tender block goes below the caption, in column 3.
        columns.at(3).secondText = PartsListSecondText(row, m_extendedTenderTexts);
        break;
    }
    case PrintSection::ConnectionList: {
        const std::array<std::string, 6> cells = {from(), till(), count, row.m_strOrderNumber, row.m_strCaption,
                                                  GetAltDescription(row.m_strOrderNumber)};
        SetCells(table, cells);
        break;
    }
    case PrintSection::CombinedList:
        // Connection rows leave the piece number empty, piece rows leave from and till empty, and
        // only piece rows show their comment below the caption.
        if (connectionRow) {
            const std::array<std::string, 6> cells = {"", from(), till(), count, row.m_strOrderNumber,
                                                      row.m_strCaption};
            SetCells(table, cells);
        } else {
            const std::array<std::string, 6> cells = {PieceNumber(row), "", "", count, row.m_strOrderNumber,
                                                      row.m_strCaption};
            SetCells(table, cells);
            columns.at(5).secondText = row.m_strComment;
        }
        break;
    case PrintSection::TenderTexts: {
        const std::array<std::string, 2> cells = {row.m_strOrderNumber, row.m_strCaption};
        SetCells(table, cells);
        columns.at(1).secondText = TenderSecondText(row);
        break;
    }
    case PrintSection::DrawingSheet:
        break;
    }
}

} // namespace view
