#pragma once
// The parts and connection lists of the running program, as the tests of
// the whole program look at them.

#include "app/CMainFrame.h"
#include "document/CBrenvikCADDoc.h"
#include "panes/CPaneDlgPieces.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace program_test {

// The list dialog a pane of the frame holds.
inline CPaneDlgPieces& PaneDialog(wxWindow* pane)
{
    auto* dialog = dynamic_cast<CPaneDlgPieces*>(pane->GetChildren().front());
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}
inline CPaneDlgPieces& PartsDialog(CMainFrame& frame) { return PaneDialog(frame.PartsPane()); }
inline CPaneDlgPieces& ConnectionsDialog(CMainFrame& frame) { return PaneDialog(frame.ConnectionsPane()); }

// Each list row as "number count order number", for the list's own entries
// and for rows built afresh from the document: equal when the list shows the
// drawing as it is now.
inline std::vector<std::string> Shown(CPaneDlgPieces& dialog)
{
    std::vector<std::string> rows;
    CListPieces& list = dialog.List();
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const auto* entry = static_cast<const CPieceEntry*>(list.GetRowData(row));
        rows.push_back(std::to_string(entry->m_nNumber) + " " + std::to_string(entry->m_nCount) + " " +
                       entry->m_strOrderNumber);
    }
    return rows;
}
inline std::vector<std::string> Expected(const CBrenvikCADDoc& doc, int32_t mode)
{
    PieceEntryList rows;
    BuildPieceEntries(doc, rows, mode);
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(std::to_string(row->m_nNumber) + " " + std::to_string(row->m_nCount) + " " +
                      row->m_strOrderNumber);
    return out;
}

// The rows selected in a list.
inline std::vector<int> SelectedRows(CPaneDlgPieces& dialog)
{
    std::vector<int> rows;
    for (int row = 0; row < dialog.List().GetRowCount(); ++row) {
        if (dialog.List().IsRowSelected(row))
            rows.push_back(row);
    }
    return rows;
}

} // namespace program_test
