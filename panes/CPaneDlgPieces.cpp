/*
 * Hosts a CListPieces in a pane dialog and links it to the document in both directions.
 * UpdateContent refills the list for hints 0, 1 and 3 and mirrors the document's selection into
 * it. The list's selection callback, HighlightSelection, pushes the user's selection back into the
 * document. Both directions depend on the pane's flag in the document.
 */
#include "CPaneDlgPieces.h"

#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"

CPaneDlgPieces::CPaneDlgPieces(CBrenvikCADDoc& doc, int32_t mode, unsigned doubleClickCommand)
    : CPaneDlgBase(mode == kPieceModeParts ? "328" : "329"),
      m_doc(doc),
      m_mode(mode),
      m_list(doc, mode, doubleClickCommand, [this] { HighlightSelection(); })
{
}

void CPaneDlgPieces::OnInitDialog()
{
    const wxSize client = GetClientSize();
    // UpdateContent does nothing until this creation succeeds.
    m_listCreated = m_list.Create({0, 0, client.x, client.y}, this, false);
    AddAnchor(ccListBox::kWindowId, 0, 0, 100, 100);
}

bool CPaneDlgPieces::IsPaneVisible() const
{
    return m_mode == kPieceModeParts ? m_doc.m_bPartsPaneVisible : m_doc.m_bConnectionsPaneVisible;
}

void CPaneDlgPieces::UpdateContent(platform::DocumentListener*, int32_t hint)
{
    if (!m_listCreated)
        return;
    wxWindow* window = m_list.GetWindow();
    // Frozen across the refill and the selection, so the list paints once, at the Refresh below.
    window->Freeze();
    if (hint == kHintEverything || hint == kHintRedraw || hint == kHintGeometry) {
        // Every edit and every click in the drawing ends with hint 1: the
        // rows the user looks at stay in view.
        const int top = m_list.GetWindowLink()->GetTopRow();
        m_list.Refill(m_rows);
        m_list.GetWindowLink()->SetTopRow(top);
    }
    // Silent: the list tells nobody of a selection made here.
    if (IsPaneVisible())
        m_list.FollowDocumentSelection();
    window->Thaw();
    window->Refresh(false);
}

void CPaneDlgPieces::HighlightSelection()
{
    std::vector<void*> selected;
    m_list.GetSelectedEntries(selected);
    std::vector<CCadObject*> objects;
    std::vector<CConnectionEntry*> connections;
    // With the pane's flag clear, the document still gets the call, with both vectors empty. Rows
    // that lack the mode's object or connection are skipped.
    if (IsPaneVisible()) {
        for (void* data : selected) {
            const auto* row = static_cast<const CPieceEntry*>(data);
            if (m_mode == kPieceModeParts && row->m_pObject)
                objects.push_back(row->m_pObject);
            else if (m_mode == kPieceModeConnections && row->m_pConnection)
                connections.push_back(row->m_pConnection);
        }
    }
    m_doc.SelectListed(objects, connections);
    m_doc.ListSelectionChanged();
}
