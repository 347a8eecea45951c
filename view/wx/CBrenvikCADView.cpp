#include "view/wx/CBrenvikCADView.h"

#include "platform/wx/PointerRouter.h"
#include "platform/wx/WxCanvas.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

CBrenvikCADView* g_pCadView = nullptr;

namespace {

ScrollAxis AxisOf(int orientation)
{
    return orientation == wxHORIZONTAL ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
}

} // namespace

CBrenvikCADView::CBrenvikCADView(wxWindow* parent, CBrenvikCADDoc& doc, ViewHost& host)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_controller(doc, *this, host),
      m_dragDelayTimer(this, kDragDelayTimer),
      m_startupTimer(this, kStartupTimer)
{
    // The paint covers every pixel; GTK3 double-buffers by itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CBrenvikCADView::OnPaint, this);
    Bind(wxEVT_SIZE, &CBrenvikCADView::OnSize, this);
    for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                                   wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                                   wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CBrenvikCADView::OnScrollWin, this);
    Bind(wxEVT_MOUSEWHEEL, &CBrenvikCADView::OnMouseWheel, this);
    Bind(wxEVT_MOTION, &CBrenvikCADView::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CBrenvikCADView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CBrenvikCADView::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CBrenvikCADView::OnLeftDClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CBrenvikCADView::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CBrenvikCADView::OnRightUp, this);
    Bind(wxEVT_KEY_DOWN, &CBrenvikCADView::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CBrenvikCADView::OnContextMenu, this);
    Bind(wxEVT_TIMER, &CBrenvikCADView::OnTimer, this);
    m_controller.SetClientSize(ClientSize());
    // Drags that began elsewhere (the catalogue list) move and drop here.
    // After a drop the keys go to the drawing (Ctrl+Z undoes the drop), not
    // to the window the drag began in.
    platform::PointerRouter::Register(this, {[this](wxPoint client) { m_controller.OnMouseMove({client.x, client.y}); },
                                             [this](wxPoint client) {
                                                 m_controller.OnLeftUp({client.x, client.y});
                                                 SetFocus();
                                             }});
    g_pCadView = this;
}

CBrenvikCADView::~CBrenvikCADView()
{
    platform::PointerRouter::Unregister(this);
    if (g_pCadView == this)
        g_pCadView = nullptr;
}

platform::Size CBrenvikCADView::ClientSize() const
{
    const wxSize size = GetClientSize();
    return {size.x, size.y};
}

void CBrenvikCADView::RenderTo(wxMemoryDC& dc)
{
    platform::WxCanvas canvas(dc);
    m_controller.Paint(canvas);
}

wxBitmap CBrenvikCADView::ClientPicture()
{
    const wxSize size = GetClientSize();
    wxBitmap picture(std::max(1, size.x), std::max(1, size.y), 24);
    wxMemoryDC dc(picture);
    RenderTo(dc);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

void CBrenvikCADView::Invalidate() { Refresh(false); }

void CBrenvikCADView::InvalidateRect(const platform::Rect& rect)
{
    const platform::Rect r = rect.Normalized();
    RefreshRect(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top), false);
}

void CBrenvikCADView::UpdateScrollBars()
{
    const ScrollModel& scroll = m_controller.Scroll();
    for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
        const ScrollAxis axis = AxisOf(orientation);
        // GTK shows a bar while its range exceeds its thumb; a range of 0
        // hides it (and reads back as 1 of 1). Equal values are not set
        // again: that would only queue another layout.
        const bool shownNow = GetScrollRange(orientation) > GetScrollThumb(orientation);
        if (!scroll.IsBarVisible(axis)) {
            if (shownNow)
                SetScrollbar(orientation, 0, 0, 0);
            continue;
        }
        const int pos = scroll.Pos(axis), thumb = scroll.Client(axis), range = scroll.Total(axis);
        if (!shownNow || GetScrollPos(orientation) != pos || GetScrollThumb(orientation) != thumb ||
            GetScrollRange(orientation) != range)
            SetScrollbar(orientation, pos, thumb, range);
    }
}

wxTimer* CBrenvikCADView::TimerOf(int32_t id)
{
    if (id == kDragDelayTimer)
        return &m_dragDelayTimer;
    if (id == kStartupTimer)
        return &m_startupTimer;
    return nullptr;
}

void CBrenvikCADView::StartTimer(int32_t id, int32_t milliseconds)
{
    if (wxTimer* timer = TimerOf(id))
        timer->StartOnce(milliseconds);
}

void CBrenvikCADView::StopTimer(int32_t id)
{
    if (wxTimer* timer = TimerOf(id))
        timer->Stop();
}

void CBrenvikCADView::SetViewCursor(ViewCursor cursor)
{
    SetCursor(cursor == ViewCursor::Cross ? wxCursor(wxCURSOR_CROSS) : wxNullCursor);
}

platform::Point CBrenvikCADView::PointerPosition() const
{
    const wxPoint client = ScreenToClient(wxGetMousePosition());
    return {client.x, client.y};
}

void CBrenvikCADView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    platform::WxCanvas canvas(dc);
    // A drag repaints its old and new ghost only: the rest is skipped.
    std::vector<platform::Rect> update;
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect r = it.GetRect();
        update.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
    }
    m_controller.Paint(canvas, std::move(update));
}

void CBrenvikCADView::OnSize(wxSizeEvent& event)
{
    m_controller.SetClientSize(ClientSize());
    event.Skip();
}

void CBrenvikCADView::OnScrollWin(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    ScrollAction action = ScrollAction::ThumbTrack;
    if (type == wxEVT_SCROLLWIN_TOP)
        action = ScrollAction::Top;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        action = ScrollAction::Bottom;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        action = ScrollAction::LineUp;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        action = ScrollAction::LineDown;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        action = ScrollAction::PageUp;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        action = ScrollAction::PageDown;
    m_controller.OnScroll(AxisOf(event.GetOrientation()), action, event.GetPosition());
}

void CBrenvikCADView::OnMouseWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    m_controller.OnMouseWheel(event.GetWheelRotation(), event.GetWheelDelta());
}

bool CBrenvikCADView::IsDragging() { return m_controller.IsDragActive(); }

void CBrenvikCADView::OnMotion(wxMouseEvent& event)
{
    // During a drag the pointer may be over another window while GTK still
    // sends its motion here.
    if (IsDragging())
        platform::PointerRouter::RouteMove(ClientToScreen(event.GetPosition()));
    else
        m_controller.OnMouseMove({event.GetX(), event.GetY()});
    event.Skip();
}

void CBrenvikCADView::OnLeftDown(wxMouseEvent& event)
{
    // So that Esc reaches the view during a band.
    SetFocus();
    m_controller.OnLeftDown({event.GetX(), event.GetY()}, event.ShiftDown(), event.ControlDown());
}

void CBrenvikCADView::OnLeftUp(wxMouseEvent& event)
{
    // Released outside every window that takes part, a drag stays active.
    if (IsDragging())
        platform::PointerRouter::RouteRelease(ClientToScreen(event.GetPosition()));
    else
        m_controller.OnLeftUp({event.GetX(), event.GetY()});
}

void CBrenvikCADView::OnLeftDClick(wxMouseEvent&) { m_controller.OnLeftDblClk(); }

// Not skipped: GTK would follow an unhandled right press with a context
// menu event, and the edit popup would open after the object popup.
void CBrenvikCADView::OnRightDown(wxMouseEvent& event)
{
    m_controller.OnRightDown({event.GetX(), event.GetY()}, event.ControlDown());
}

void CBrenvikCADView::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        m_controller.OnEscape();
    else
        event.Skip();
}

void CBrenvikCADView::OnRightUp(wxMouseEvent& event) { m_controller.OnContextMenu({event.GetX(), event.GetY()}); }

void CBrenvikCADView::OnContextMenu(wxContextMenuEvent& event)
{
    // The keyboard's menu key gives no position: the menu opens at the
    // pointer.
    wxPoint screen = event.GetPosition();
    if (screen == wxDefaultPosition)
        screen = wxGetMousePosition();
    const wxPoint client = ScreenToClient(screen);
    m_controller.OnContextMenu({client.x, client.y});
}

void CBrenvikCADView::OnTimer(wxTimerEvent& event) { m_controller.OnTimer(event.GetId()); }
