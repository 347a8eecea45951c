#pragma once
// The drawing view's window: a plain window with native scroll bars that
// feeds its events to the ViewController and paints what the controller's
// renderer draws. It is not a wxScrolled window: the view's rules scroll in
// exact pixels with their own page and line amounts and subtract the scroll
// position themselves.
//
// One view lives for the whole run (New and Open reuse it); g_pCadView
// names it while it exists.

#include "view/ViewController.h"
#include "view/ViewUi.h"

#include "platform/Rect.h"

#include <wx/timer.h>
#include <wx/window.h>

class CBrenvikCADDoc;
class wxBitmap;
class ViewHost;
class wxContextMenuEvent;
class wxKeyEvent;
class wxMemoryDC;
class wxMouseEvent;
class wxPaintEvent;
class wxScrollWinEvent;
class wxSizeEvent;

class CBrenvikCADView final : public wxWindow, private ViewUi {
public:
    CBrenvikCADView(wxWindow* parent, CBrenvikCADDoc& doc, ViewHost& host);
    ~CBrenvikCADView() override;

    ViewController& Controller() { return m_controller; }
    CBrenvikCADDoc& GetDocument() { return m_controller.Document(); }
    // After every New and Open.
    void OnInitialUpdate() { m_controller.OnInitialUpdate(); }
    platform::Size ClientSize() const;
    // The paint of the client area into `dc`, whose bitmap is at least the
    // client size: for the clipboard, pictures of the drawing and tests
    // (reading a window back is unreliable on GTK3).
    void RenderTo(wxMemoryDC& dc);
    // The client area as the view paints it.
    wxBitmap ClientPicture();
    // Where the pointer is, in client pixels.
    platform::Point PointerPosition() const override;

private:
    // ViewUi
    void Invalidate() override;
    void InvalidateRect(const platform::Rect& rect) override;
    void UpdateScrollBars() override;
    void StartTimer(int32_t id, int32_t milliseconds) override;
    void StopTimer(int32_t id) override;
    void SetViewCursor(ViewCursor cursor) override;

    wxTimer* TimerOf(int32_t id);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    bool IsDragging();
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnTimer(wxTimerEvent& event);

    ViewController m_controller;
    wxTimer m_dragDelayTimer;
    wxTimer m_startupTimer;
};

// The program's drawing view; null while there is none.
extern CBrenvikCADView* g_pCadView;
