#include "CListPieces.h"

#include "document/CBrenvikCADDoc.h"
#include "document/PieceListColumns.h"

#include "support/ccLanguage.h"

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
    Batch batch(*this);
    // The entries point at the rows: they go first.
    RemoveAllEntries();
    BuildPieceEntries(m_doc, rows, m_mode);
    for (const auto& row : rows)
        AddEntry(row.get());
}

bool CListPieces::IsSelectedInDocument(const CPieceEntry& row) const
{
    if (m_mode == kPieceModeParts)
        return row.m_pObject && m_doc.SelectedObjects().contains(row.m_pObject);
    return row.m_pConnection && m_doc.SelectedConnections().contains(row.m_pConnection);
}

void CListPieces::FollowDocumentSelection()
{
    SelectEntries([this](void* data) { return IsSelectedInDocument(EntryRow(data)); });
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
    if (!IsPieceEntryOffMedium(EntryRow(data), m_mode, m_doc.m_nMedium))
        return normal;
    return kOffMediumColour;
}

ccVariant CListPieces::GetCellValue(unsigned columnId, void* data)
{
    return PieceCellValue(EntryRow(data), static_cast<int32_t>(columnId), m_mode);
}
