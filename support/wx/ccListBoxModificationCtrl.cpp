/*
 * Turns the editor's keys and focus loss into calls on the list. Tab and Enter move the edit, Esc
 * cancels, and leaving the field commits. Once Close() has marked the editor closed, keys pass
 * through unhandled and losing the focus commits nothing.
 */
#include "support/wx/ccListBoxModificationCtrl.h"

#include "support/ccListBox.h"

ccListBoxModificationCtrl::ccListBoxModificationCtrl(wxWindow* parent, ccListBox& list, const wxRect& cell,
                                                     const wxString& text, bool multiLine)
    : wxTextCtrl(parent, kId, text, cell.GetPosition(), cell.GetSize(),
                 wxBORDER_SIMPLE | (multiLine ? wxTE_MULTILINE : wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER)),
      m_list(list), m_multiLine(multiLine)
{
    Bind(wxEVT_CHAR_HOOK, &ccListBoxModificationCtrl::OnCharHook, this);
    Bind(wxEVT_KILL_FOCUS, &ccListBoxModificationCtrl::OnKillFocus, this);
}

void ccListBoxModificationCtrl::Close() { m_closed = true; }

void ccListBoxModificationCtrl::OnCharHook(wxKeyEvent& event)
{
    // After Close() every key goes on unhandled, so a closed editor that is waiting for
    // destruction starts no further edit moves.
    if (m_closed) {
        event.Skip();
        return;
    }
    // Handled here and not skipped, so the dialog neither closes on Esc nor
    // presses its default button on Enter.
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        m_list.EditNextCell(event.ShiftDown());
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (m_multiLine)
            WriteText("\n");
        else
            m_list.EditNextCell(false);
        break;
    case WXK_ESCAPE:
        m_list.CancelEdit();
        break;
    default:
        event.Skip();
    }
}

void ccListBoxModificationCtrl::OnKillFocus(wxFocusEvent& event)
{
    // Skipped first so wx's own focus handling still runs. CloseEditor calls Close() before it
    // moves the focus away, so that focus loss does not commit.
    event.Skip();
    if (!m_closed)
        m_list.EndEdit();
}
