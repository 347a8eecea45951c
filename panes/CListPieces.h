#pragma once
// The list of the parts pane (mode 1) and of the connection pane (mode 2):
// one entry per CPieceEntry row, showing what PieceListColumns decides. The
// parts list colours accessories that do not fit the drawing's medium.
// Filling it and mirroring the document's selection need no window, so the
// panes' lists can be filled headlessly (tests, benchmarks).

#include "document/CPieceEntry.h"

#include "support/ccListBox.h"

#include <functional>
#include <utility>
#include <vector>

class CBrenvikCADDoc;

class CListPieces final : public ccListBox {
public:
    // `doubleClickCommand`: the command a double click on a row sends to the
    // list's parent; `selectionChanged`: called when the user changed the
    // selection (never for a selection made by code).
    CListPieces(const CBrenvikCADDoc& doc, int32_t mode, unsigned doubleClickCommand,
                std::function<void()> selectionChanged);

    // Builds the drawing's rows anew into `rows` (which the entries then
    // point at) and lists them in row order; the columns fit and the window
    // lays out once at the end.
    void Refill(PieceEntryList& rows);
    // Selects the rows of the document's selected objects (parts) or
    // connections and no others, silently: the caret and anchor of the
    // user's keys stay.
    void FollowDocumentSelection();

    void InitColumns() override;
    void OnSelectionChanged() override { m_selectionChanged(); }
    bool IsEntryBold(void* data) override;
    bool IsEntryShaded(void* data) override;
    platform::Color GetEntryTextColor(void* data, unsigned columnId, platform::Color normal, bool selected) override;
    ccVariant GetCellValue(unsigned columnId, void* data) override;

private:
    // The document's selected objects (parts) or connections, sorted.
    std::vector<const void*> SortedDocumentSelection() const;

    const CBrenvikCADDoc& m_doc;
    const int32_t m_mode;
    const unsigned m_doubleClickCommand;
    std::function<void()> m_selectionChanged;
    // Each listed row's object or connection with the row, in row-build
    // order: following the selection reads this instead of every row.
    std::vector<std::pair<const void*, void*>> m_rowOwners;
};
