#pragma once
// The rows of a list (id 9400): painted by the list, scrolled by pixels
// horizontally and by rows vertically, with the header kept in step; mouse
// and keys drive the list's selection, editing and context menu.

#include <wx/scrolwin.h>

class ccListBox;
class ccListBoxWindow;

class ccListBoxInternal final : public wxScrolled<wxWindow> {
public:
    ccListBoxInternal(ccListBoxWindow* parent, ccListBox& list);

    // Every scroll path (bar, wheel, keys, Scroll()) ends here: repaint the
    // rows and move the header with them.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // The first row shown and the number of whole rows that fit.
    int GetTopRow() const;
    int GetPageRows() const;
    void EnsureRowVisible(int row);
    // The row under a client y, or -1.
    int RowAt(int y) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void SendCommand(wxWindow* target, unsigned command);

    ccListBoxWindow* m_window;
    ccListBox& m_list;
};
