#pragma once
// The in-place cell editor (id 11000), a child of the rows. TAB and Shift+
// TAB move to the next or previous editable cell, Enter does the same in a
// one-line editor, Esc closes without committing; none of them reaches the
// dialog (no default button, no closing). Losing the focus commits.

#include <wx/textctrl.h>

class ccListBox;

class ccListBoxModificationCtrl final : public wxTextCtrl {
public:
    static constexpr int kId = 11000;

    ccListBoxModificationCtrl(wxWindow* parent, ccListBox& list, const wxRect& cell, const wxString& text,
                              bool multiLine);

    // Closed editors wait for their destruction and no longer commit.
    void Close();
    bool IsClosed() const { return m_closed; }

    void OnCharHook(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

private:
    ccListBox& m_list;
    bool m_multiLine;
    bool m_closed = false;
};
