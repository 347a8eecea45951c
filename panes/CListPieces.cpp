/*
 * Fills a ccListBox with one entry per piece row and keeps its selection in step with the
 * document's. Refill rebuilds the rows and notes, for each row, the object (parts mode) or
 * connection (any other mode) it stands for. FollowDocumentSelection then matches the document's
 * sorted selection against those notes. The ccListBox overrides read each entry back as a
 * CPieceEntry and pass it, with the list's mode, to the piece-list helpers.
 */
#include "CListPieces.h"

#include "document/CBrenvikCADDoc.h"
#include "document/PieceListColumns.h"

#include "support/ccLanguage.h"

#include <algorithm>

namespace {

const CPieceEntry& EntryRow(void* data) { return *static_cast<const CPieceEntry*>(data); }

} // namespace

CListPieces::CListPieces(const CBrenvikCADDoc& doc, int32_t mode, unsigned doubleClickCommand,
                         std::function<void()> selectionChanged)
    : m_doc(doc), m_mode(mode), m_doubleClickCommand(doubleClickCommand), m_selectionChanged(std::move(selectionChanged))
{
}

void CListPieces::Refill(PieceEntryList& rows)
{
    // The batch lives until Refill returns, so it spans the removal and every AddEntry below.
    Batch batch(*this);
    // The entries point at the rows: they go first.
    RemoveAllEntries();
    BuildPieceEntries(m_doc, rows, m_mode);
    m_rowOwners.clear();
    for (const auto& row : rows) {
        // A row's owner may be null; FollowDocumentSelection skips such rows.
        const void* owner = m_mode == kPieceModeParts ? static_cast<const void*>(row->m_pObject)
                                                      : static_cast<const void*>(row->m_pConnection);
        m_rowOwners.emplace_back(owner, row.get());
        AddEntry(row.get());
    }
}

std::vector<const void*> CListPieces::SortedDocumentSelection() const
{
    std::vector<const void*> selected;
    if (m_mode == kPieceModeParts)
        selected.assign(m_doc.SelectedObjects().begin(), m_doc.SelectedObjects().end());
    else
        selected.assign(m_doc.SelectedConnections().begin(), m_doc.SelectedConnections().end());
    // Sorted so FollowDocumentSelection can binary-search it: with 1000 listed rows and 3 selected
    // objects, each row costs about two comparisons.
    std::sort(selected.begin(), selected.end());
    return selected;
}

void CListPieces::FollowDocumentSelection()
{
    // A big drawing's rows lie far apart in memory, the owners the refill
    // noted lie together: reading those instead of every row keeps this cheap.
    const std::vector<const void*> selected = SortedDocumentSelection();
    std::vector<void*> selectedRows;
    if (!selected.empty()) {
        // Every row whose owner is selected gets selected, however many rows share that owner. An
        // empty document selection leaves the vector empty, which deselects every entry.
        for (const auto& [owner, row] : m_rowOwners) {
            if (owner && std::binary_search(selected.begin(), selected.end(), owner))
                selectedRows.push_back(row);
        }
    }
    SelectOnlyEntries(selectedRows);
    UpdateDependentControls();
}

void CListPieces::InitColumns()
{
    SetDoubleClickCommand(m_doubleClickCommand);
    for (const PieceListColumn& column : PieceListColumns(m_mode))
        AddColumn(column.id, ccGetLngText(column.titleKey).c_str(), column.width, column.typeCode);
}

bool CListPieces::IsEntryBold(void* data) { return IsPieceEntryBold(EntryRow(data), m_mode); }

bool CListPieces::IsEntryShaded(void* data) { return IsPieceEntryShaded(EntryRow(data)); }

platform::Color CListPieces::GetEntryTextColor(void* data, unsigned, platform::Color normal, bool)
{
    // The column and the selected state play no part, so an off-medium row has the same colour in
    // every cell.
    if (!IsPieceEntryOffMedium(EntryRow(data), m_mode, m_doc.m_nMedium))
        return normal;
    return kOffMediumColour;
}

ccVariant CListPieces::GetCellValue(unsigned columnId, void* data)
{
    return PieceCellValue(EntryRow(data), static_cast<int32_t>(columnId), m_mode);
}
