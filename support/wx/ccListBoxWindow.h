#pragma once
// The window of a ccListBox: a panel (id 9000) holding the header and the
// rows, owning the redraw timer and the in-place editor. It is the list's
// window link: the model asks it for sizes and scrolling and tells it what
// to repaint. Destroying the panel detaches it from the list.

#include "support/ccListBox.h"

#include <wx/panel.h>
#include <wx/timer.h>

class ccListBoxHeader;
class ccListBoxInternal;
class ccListBoxModificationCtrl;

class ccListBoxWindow final : public wxPanel, public ccListBoxWindowLink {
public:
    static constexpr int kRedrawTimerMs = 500;

    ccListBoxWindow(ccListBox& list, wxWindow* parent, const wxRect& rect, bool border);
    ~ccListBoxWindow() override;

    ccListBoxHeader* GetHeader() const { return m_header; }
    ccListBoxInternal* GetBody() const { return m_body; }
    // The open editor, or null.
    ccListBoxModificationCtrl* GetEditor() const { return m_editor; }
    bool IsRedrawTimerRunning() const { return m_timer.IsRunning(); }

    // Asks for a file and writes the list to it as CSV; a failure is shown.
    void ExportCsv();

    // ccListBoxWindowLink
    platform::Size GetBodyClientSize() const override;
    int GetScrollX() const override;
    int GetTopRow() const override;
    void SetTopRow(int row) override;
    void LayoutChanged() override;
    void Invalidate() override;
    void EnableControl(unsigned id, bool enable) override;
    void OpenEditor(const platform::Rect& cell, const std::string& text, bool multiLine) override;
    std::string GetEditorText() const override;
    void CloseEditor() override;
    void ListDestroyed() override;

private:
    void OnSize(wxSizeEvent& event);

    ccListBox& m_list;
    ccListBoxHeader* m_header = nullptr;
    ccListBoxInternal* m_body = nullptr;
    ccListBoxModificationCtrl* m_editor = nullptr;
    wxTimer m_timer;
    bool m_inLayout = false;
    bool m_listGone = false;
};

// The desktop's colours for lists, read into g_listColors once.
void ccReadListColors();

// A wx font as the canvas font it stands for on a screen.
platform::Font ccFontFromWx(const wxFont& font);
