/*
 * The scrolled row area of the list. Vertical scroll units are whole rows, so the view start's y
 * is the top row index and its x is in pixels. Paint, mouse and key events become row indices
 * handed to ccListBox, which keeps the selection, caret and data. When a list call reports a
 * change, this window calls NotifySelectionChanged and scrolls the caret into view. Double-click
 * and Delete commands are sent to a target window as a button click or a menu event.
 */
#include "support/wx/ccListBoxInternal.h"

#include "platform/wx/WxCanvas.h"
#include "support/ccListBox.h"
#include "support/wx/ccListBoxHeader.h"
#include "support/wx/ccListBoxWindow.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include <algorithm>

ccListBoxInternal::ccListBoxInternal(ccListBoxWindow* parent, ccListBox& list)
    : wxScrolled<wxWindow>(parent, 9400, wxDefaultPosition, wxDefaultSize,
                           wxBORDER_NONE | wxWANTS_CHARS | wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      m_window(parent), m_list(list)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, list.GetRowHeight());
    // With both settings the horizontal bar never shows and the vertical bar always does, so the
    // client width does not change as rows come and go.
    if (list.GetFixedVerticalScrollBar() && list.GetAutoFitColumns())
        ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_ALWAYS);
    Bind(wxEVT_PAINT, &ccListBoxInternal::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ccListBoxInternal::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ccListBoxInternal::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ccListBoxInternal::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &ccListBoxInternal::OnDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &ccListBoxInternal::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &ccListBoxInternal::OnKeyDown, this);
    Bind(wxEVT_KILL_FOCUS, &ccListBoxInternal::OnKillFocus, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ccListBoxInternal::OnCaptureLost, this);
    // The caret row is marked only while the rows have focus, so gaining focus must repaint.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
}

// Scrolling repaints instead of moving pixels, and the header is repainted too so its
// ScrollX-based drawing follows the new horizontal view start.
void ccListBoxInternal::ScrollWindow(int, int, const wxRect*)
{
    Refresh();
    if (m_window->GetHeader())
        m_window->GetHeader()->Refresh();
}

int ccListBoxInternal::GetTopRow() const { return GetViewStart().y; }

// At least 1, so page keys and EnsureRowVisible still move when the window is lower than one row.
int ccListBoxInternal::GetPageRows() const { return std::max(GetClientSize().y / m_list.GetRowHeight(), 1); }

int ccListBoxInternal::RowAt(int y) const
{
    if (y < 0)
        return -1;
    // Example: row height 20, top row 5 and y 47 give 5 + 47 / 20 = row 7; a y past the last row
    // gives -1.
    const int row = GetTopRow() + y / m_list.GetRowHeight();
    return row < m_list.GetRowCount() ? row : -1;
}

void ccListBoxInternal::EnsureRowVisible(int row)
{
    if (row < 0)
        return;
    // Scrolls only as far as needed: a row above the view becomes the top row, one below becomes
    // the bottom row.
    if (row < GetTopRow())
        Scroll(-1, row);
    else if (row >= GetTopRow() + GetPageRows())
        Scroll(-1, row - GetPageRows() + 1);
}

void ccListBoxInternal::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    platform::WxCanvas canvas(dc);
    const wxSize size = GetClientSize();
    const int rowHeight = m_list.GetRowHeight();
    const int scrollX = GetViewStart().x;
    const bool focused = HasFocus();
    const bool enabled = m_window->IsThisEnabled() && m_window->IsEnabled();
    int y = 0;
    // Each row rectangle starts at -scrollX so cells shift left as the view scrolls right; drawing
    // stops at the first row that starts below the client area.
    for (int row = GetTopRow(); row < m_list.GetRowCount() && y < size.y; ++row, y += rowHeight)
        m_list.DrawItem(canvas, row, {-scrollX, y, size.x, y + rowHeight}, focused && row == m_list.GetCaret(), enabled);
    // Below the last row the rest of the area is filled with the window colour.
    if (y < size.y)
        canvas.FillSolidRect({0, y, size.x, size.y}, g_listColors.window);
}

void ccListBoxInternal::OnLeftDown(wxMouseEvent& event)
{
    // Focus comes first, so the caret is drawn and keys reach the rows.
    SetFocus();
    const int row = RowAt(event.GetY());
    // A click below the last row cancels any edit and selects nothing.
    if (row < 0) {
        m_list.CancelEdit();
        return;
    }
    if (m_list.ClickRow(row, event.ControlDown(), event.ShiftDown()))
        m_list.NotifySelectionChanged();
    // Capture lets OnMotion keep extending the selection when the pointer leaves the window. The
    // cell click comes last, after the row has been selected.
    if (!HasCapture())
        CaptureMouse();
    m_list.RowClicked(row, event.GetX(), event.GetY());
}

void ccListBoxInternal::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
}

void ccListBoxInternal::OnMotion(wxMouseEvent& event)
{
    if (!HasCapture() || !event.LeftIsDown() || m_list.IsEditing())
        return;
    // Integer division truncates toward zero, so y -5 with height 20 would give the top row;
    // subtracting one makes a pointer above the window reach the row before it and scroll up.
    const int row = GetTopRow() + event.GetY() / m_list.GetRowHeight() - (event.GetY() < 0 ? 1 : 0);
    if (m_list.DragToRow(row)) {
        m_list.NotifySelectionChanged();
        EnsureRowVisible(m_list.GetCaret());
    }
}

// Nothing to undo: the selection already follows the drag.
void ccListBoxInternal::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void ccListBoxInternal::SendCommand(wxWindow* target, unsigned command)
{
    // A command reaches a button of that id as its click, anything else as a
    // menu command.
    wxWindow* control = target->FindWindow(static_cast<int>(command));
    if (wxButton* button = dynamic_cast<wxButton*>(control)) {
        wxCommandEvent click(wxEVT_BUTTON, static_cast<int>(command));
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        return;
    }
    wxCommandEvent menu(wxEVT_MENU, static_cast<int>(command));
    menu.SetEventObject(this);
    target->ProcessWindowEvent(menu);
}

void ccListBoxInternal::OnDoubleClick(wxMouseEvent& event)
{
    // The first click of the pair already selected the row and clicked the
    // cell; a second cell click would undo a toggle.
    if (RowAt(event.GetY()) < 0)
        return;
    // A double-click command takes precedence over the entry's own handling; it goes to the list's
    // command target, else to the panel's parent.
    if (const unsigned command = m_list.GetDoubleClickCommand()) {
        wxWindow* target = m_list.GetCommandTarget() ? m_list.GetCommandTarget() : m_window->GetParent();
        SendCommand(target, command);
    } else if (void* data = m_list.GetSelectedEntryData()) {
        m_list.OnEntryDoubleClicked(data);
    }
}

void ccListBoxInternal::OnRightDown(wxMouseEvent& event)
{
    // Focus moves only when neither the rows nor the panel hold it already.
    if (m_list.GetFocusOnRightClick() && !HasFocus() && !m_window->HasFocus())
        SetFocus();
    const int row = RowAt(event.GetY());
    // The row is selected, but its cell is not clicked: a right click must
    // not change data (tick a box, open an editor).
    if (row >= 0 && !m_list.IsRowSelected(row) && m_list.ClickRow(row, false, false))
        m_list.NotifySelectionChanged();
    // A plain right click opens the list's context menu at screen coordinates. Ctrl+right click
    // instead offers CSV export unless the list forbids it.
    if (!event.ControlDown()) {
        const wxPoint screen = ClientToScreen(event.GetPosition());
        m_list.OnContextMenu(screen.x, screen.y);
    } else if (!m_list.GetNoCsvExport()) {
        wxMenu menu;
        // The item is handled by a handler bound on the menu itself, so no parent needs a handler
        // for it.
        menu.Append(static_cast<int>(ccListBox::kExportCsvCommand), "&Export nach CSV-Datei...");
        menu.Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_window->ExportCsv(); },
                  static_cast<int>(ccListBox::kExportCsvCommand));
        PopupMenu(&menu, event.GetPosition());
    }
}

void ccListBoxInternal::OnKeyDown(wxKeyEvent& event)
{
    static const std::pair<int, ccListKey> kKeys[] = {
        {WXK_UP, ccListKey::Up},         {WXK_DOWN, ccListKey::Down},     {WXK_PAGEUP, ccListKey::PageUp},
        {WXK_PAGEDOWN, ccListKey::PageDown}, {WXK_HOME, ccListKey::Home}, {WXK_END, ccListKey::End},
    };
    const int code = event.GetKeyCode();
    // Navigation keys are used up here and never skipped, so the parent sees no arrow, page, Home
    // or End key.
    for (const auto& [key, listKey] : kKeys) {
        if (code == key) {
            if (m_list.NavigateKey(listKey, event.ShiftDown(), GetPageRows()))
                m_list.NotifySelectionChanged();
            // Runs even when the selection did not change, so a caret scrolled out of view comes
            // back.
            EnsureRowVisible(m_list.GetCaret());
            return;
        }
    }
    // The rows want arrow keys, not TAB: it still leaves the list.
    if (code == WXK_TAB) {
        // TAB is not skipped; it moves focus to the panel's next or previous sibling.
        m_window->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    // Delete sends the list's command for the Shift state to the panel's parent, and the key is
    // still skipped on below.
    if (code == WXK_DELETE) {
        if (const unsigned command = m_list.GetDeleteCommand(event.ShiftDown()))
            SendCommand(m_window->GetParent(), command);
    }
    event.Skip();
}

void ccListBoxInternal::OnKillFocus(wxFocusEvent& event)
{
    // Focus moving to the panel or the header comes back to the rows.
    wxWindow* next = event.GetWindow();
    // Focus is set back after this event, as changing it while the change is still under way would
    // work against it.
    if (next && (next == m_window || next == m_window->GetHeader()))
        CallAfter([this] { SetFocus(); });
    // The caret mark disappears when focus leaves, so the rows are repainted.
    Refresh();
    event.Skip();
}
