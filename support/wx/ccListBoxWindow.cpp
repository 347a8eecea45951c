/*
 * Connects a ccListBox to wx: it reads the desktop colours and a screen font, and it creates the
 * panel in place of a dialog placeholder. The panel implements the window link, through which the
 * model sizes, scrolls, repaints and edits. On every resize the panel puts the header above the
 * rows, and a timer drains the list's redraw queue. The panel keeps one in-place editor, closing
 * the old one before it opens another and destroying it only later. Teardown works in either
 * order: the panel detaches from a living list, or the list tells the panel it is gone.
 */
#include "support/wx/ccListBoxWindow.h"

#include "platform/wx/WxText.h"
#include "support/wx/ccListBoxHeader.h"
#include "support/wx/ccListBoxInternal.h"
#include "support/wx/ccListBoxModificationCtrl.h"

#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include <cmath>

namespace {

platform::Color FromWxColour(const wxColour& colour)
{
    return platform::Rgb(colour.Red(), colour.Green(), colour.Blue());
}

} // namespace

// The static flag makes later calls return at once, so the colours stay as they were first read.
void ccReadListColors()
{
    static bool read = false;
    if (read)
        return;
    read = true;
    g_listColors.btnFace = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    g_listColors.btnShadow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    g_listColors.btnHighlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    g_listColors.highlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    g_listColors.highlightText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    g_listColors.window = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    g_listColors.windowText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    g_listColors.grayText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
}

platform::Font ccFontFromWx(const wxFont& font)
{
    platform::Font out;
    out.face = FromWx(font.GetFaceName());
    // The canvas takes character heights in device pixels.
    out.height = -static_cast<int32_t>(std::lround(font.GetFractionalPointSize() * wxScreenDC().GetPPI().y / 72.0));
    // Any weight from bold up becomes 700, and everything lighter, semibold included, becomes 400.
    out.weight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
    out.italic = font.GetStyle() == wxFONTSTYLE_ITALIC;
    out.strikeOut = font.GetStrikethrough();
    return out;
}

// --- ccListBox's window operations -----------------------------------------------

bool ccListBox::Create(const platform::Rect& rect, wxWindow* parent, bool border)
{
    if (!parent)
        return false;
    ccReadListColors();
    // The system GUI font is used only when no base font was set before Create.
    if (!m_baseFont)
        m_baseFont = ccFontFromWx(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    auto* window = new ccListBoxWindow(*this, parent, wxRect(rect.left, rect.top, rect.Width(), rect.Height()), border);
    m_link = window;
    InitColumns();
    Resort(false);
    UpdateDependentControls();
    return true;
}

bool ccListBox::CreateInPlaceholder(unsigned id, wxWindow* dialog, bool border)
{
    // A missing dialog, or no window with that id, returns false before anything is hidden or
    // created.
    wxWindow* placeholder = dialog ? dialog->FindWindow(static_cast<int>(id)) : nullptr;
    if (!placeholder)
        return false;
    // The wx rectangle is turned into edges: a placeholder at (10, 20) sized 100 x 50 gives {10,
    // 20, 110, 70}.
    const wxRect r = placeholder->GetRect();
    placeholder->Hide();
    // Created as a child of the placeholder's parent, where its rectangle is.
    if (!Create({r.x, r.y, r.x + r.width, r.y + r.height}, placeholder->GetParent(), border))
        return false;
    // Takes the placeholder's place in the tab order, so keyboard navigation reaches the list
    // where the placeholder stood.
    GetWindow()->MoveAfterInTabOrder(placeholder);
    return true;
}

// Null when there is no link or the link is not a ccListBoxWindow.
wxWindow* ccListBox::GetWindow() const { return dynamic_cast<ccListBoxWindow*>(m_link); }

// --- the panel -------------------------------------------------------------------

ccListBoxWindow::ccListBoxWindow(ccListBox& list, wxWindow* parent, const wxRect& rect, bool border)
    : wxPanel(parent, ccListBox::kWindowId, rect.GetPosition(), rect.GetSize(),
              wxTAB_TRAVERSAL | (border ? wxBORDER_SUNKEN : wxBORDER_NONE), "VostraListBox"),
      m_list(list), m_timer(this, 1)
{
    m_body = new ccListBoxInternal(this, list);
    // The body is created first because the header is given a reference to it.
    m_header = new ccListBoxHeader(this, list, *m_body);
    Bind(wxEVT_SIZE, &ccListBoxWindow::OnSize, this);
    // Focus given to the panel passes straight on to the rows.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_body->SetFocus(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_list.DrainRedrawQueue(); });
    m_timer.Start(kRedrawTimerMs);
    // A first layout is run by hand, so the header and rows have their sizes before any size event
    // arrives.
    wxSizeEvent size(GetSize());
    OnSize(size);
}

ccListBoxWindow::~ccListBoxWindow()
{
    m_timer.Stop();
    // After ListDestroyed the list no longer exists, so nothing below may touch it.
    if (m_listGone)
        return;
    // No commit from an editor that dies with the window.
    m_list.CancelEdit();
    m_list.SetWindowLink(nullptr);
}

void ccListBoxWindow::ListDestroyed()
{
    // The list is a member of the dialog or pane and dies before the
    // dialog's child windows: nothing may reach it any more.
    m_listGone = true;
    m_timer.Stop();
    Destroy();
}

void ccListBoxWindow::OnSize(wxSizeEvent&)
{
    // The header takes one row's height at the top and the rows get the rest, never below 0: a
    // 300-pixel client with 20-pixel rows gives 20 and 280.
    const wxSize client = GetClientSize();
    const int rowHeight = m_list.GetRowHeight();
    m_header->SetSize(0, 0, client.x, rowHeight);
    m_body->SetSize(0, rowHeight, client.x, std::max(client.y - rowHeight, 0));
    m_list.FitColumns(-1);
    LayoutChanged();
    m_body->Refresh();
}

platform::Size ccListBoxWindow::GetBodyClientSize() const
{
    const wxSize size = m_body->GetClientSize();
    return {size.x, size.y};
}

int ccListBoxWindow::GetScrollX() const { return m_body->GetViewStart().x; }

int ccListBoxWindow::GetTopRow() const { return m_body->GetTopRow(); }

// -1 keeps the horizontal position, and the vertical scroll unit is a row, so the row number is
// passed as it is.
void ccListBoxWindow::SetTopRow(int row) { m_body->Scroll(-1, row); }

void ccListBoxWindow::LayoutChanged()
{
    // Setting the virtual size resizes the body, which fits the columns,
    // which lays out again: once is enough.
    if (m_inLayout)
        return;
    m_inLayout = true;
    // The width is 0 when the vertical bar is fixed and the columns auto-fit, so nothing scrolls
    // sideways. The height is rows times row height: 40 rows of 18 pixels give 720.
    const int width = m_list.GetFixedVerticalScrollBar() && m_list.GetAutoFitColumns() ? 0 : m_list.GetTotalWidth();
    m_body->SetVirtualSize(width, m_list.GetRowCount() * m_list.GetRowHeight());
    m_inLayout = false;
    m_header->Refresh();
}

void ccListBoxWindow::Invalidate()
{
    m_body->Refresh();
    m_header->Refresh();
}

void ccListBoxWindow::EnableControl(unsigned id, bool enable)
{
    // Searches the panel's parent, so it finds controls of the dialog beside the list; an unknown
    // id does nothing.
    if (wxWindow* control = GetParent()->FindWindow(static_cast<int>(id)))
        control->Enable(enable);
}

void ccListBoxWindow::OpenEditor(const platform::Rect& cell, const std::string& text, bool multiLine)
{
    // Only one editor exists: an open one is closed without committing before the new one is made.
    CloseEditor();
    // The editor is a child of the body, so the cell is in the body's client coordinates.
    m_editor = new ccListBoxModificationCtrl(m_body, m_list, wxRect(cell.left, cell.top, cell.Width(), cell.Height()),
                                             ToWx(text), multiLine);
    if (m_list.GetBaseFont()) {
        const platform::Font& font = *m_list.GetBaseFont();
        // Turns the negated pixel height back into points, the inverse of ccFontFromWx: -12 at 96
        // PPI gives 12*72/96 = 9 pt. Only the face and the size carry over.
        m_editor->SetFont(wxFont(wxFontInfo(-font.height * 72.0 / wxScreenDC().GetPPI().y).FaceName(ToWx(font.face))));
    }
    m_editor->SetFocus();
    m_editor->Raise();
}

// Empty when no editor is open.
std::string ccListBoxWindow::GetEditorText() const { return m_editor ? FromWx(m_editor->GetValue()) : std::string(); }

void ccListBoxWindow::CloseEditor()
{
    if (!m_editor)
        return;
    ccListBoxModificationCtrl* editor = m_editor;
    m_editor = nullptr;
    // Close comes before the focus moves, so the editor's focus-loss handler no longer calls
    // EndEdit.
    editor->Close();
    // Focus moves to the rows only when the editor has it, so closing never pulls the focus away
    // from another control.
    if (editor->HasFocus())
        m_body->SetFocus();
    editor->Hide();
    // Never destroyed inside one of its own handlers (focus loss, keys).
    CallAfter([editor] { editor->Destroy(); });
}

void ccListBoxWindow::ExportCsv()
{
    wxFileDialog dialog(this, wxGetTranslation(wxFileSelectorPromptStr), wxEmptyString, wxEmptyString,
                        "CSV (Trennzeichen-getrennt) (*.csv)|*.csv;*.CSV|Alle Dateien (*.*)|*",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Cancelling returns without writing anything.
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName name(dialog.GetPath());
    // The dialog asked about overwriting the name as typed, not one that
    // gets the extension added now.
    const bool extensionAdded = !name.HasExt();
    // A typed "netz" becomes "netz.CSV" with the flag true, while "netz.txt" is kept as typed with
    // the flag false.
    if (extensionAdded)
        name.SetExt("CSV");
    m_list.ExportCsvTo(name.GetFullPath().utf8_string(), extensionAdded);
}
