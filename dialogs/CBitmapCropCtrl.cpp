/*
 * Shows a picture in a scrollable window and lets the user choose a rectangular part of it with
 * the mouse; CopyToClipboard then puts that part on the clipboard. The window takes the place and
 * size of a placeholder control in its parent. Pure static rules do the hit testing, dragging,
 * scrolling and clipping, and the event handlers only feed them window state. The scroll position
 * turns client points into picture pixels. A drag keeps the press point and the rectangle at press
 * time until the button is released or the capture is lost. Painting goes through a buffer the
 * size of the client area.
 */
#include "dialogs/CBitmapCropCtrl.h"

#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxClipboard.h"
#include "support/wx/ccMemoryDC.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// The width of the ring around the crop rectangle that grabs an edge.
constexpr int kGrabRing = 5;
// Distance in client pixels between neighbouring diagonal hatch lines, measured along the x axis.
constexpr int kHatchStep = 10;
constexpr platform::Color kHatch = platform::Rgb(92, 92, 92);

// Converts edge coordinates to wx's origin-and-size form: {10, 20, 50, 60} becomes x 10, y 20,
// width 40, height 40.
wxRect ToWxRect(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

} // namespace

// The crop is normalized before clipping, so a rectangle given with swapped edges keeps its
// pixels. An invalid bitmap counts as a 0 by 0 picture, which leaves nothing of the crop.
CBitmapCropCtrl::CBitmapCropCtrl(const wxBitmap& picture, const Rect& crop)
    : m_picture(picture), m_crop(CropInside(crop.Normalized(), {picture.IsOk() ? picture.GetWidth() : 0,
                                                                 picture.IsOk() ? picture.GetHeight() : 0}))
{
    // Every pixel is painted through the buffer: no erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool CBitmapCropCtrl::CreateFromPlaceholder(wxWindow* parent)
{
    wxWindow* placeholder = parent ? parent->FindWindow(kPlaceholderId) : nullptr;
    if (!placeholder)
        return false;
    // The rectangle is read before the placeholder is hidden. It is in the parent's coordinates,
    // the same ones Create takes for the new child.
    const wxRect area = placeholder->GetRect();
    placeholder->Hide();
    if (!Create(parent, kControlId, area.GetPosition(), area.GetSize(),
                wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL | wxWANTS_CHARS, "BitmapCropCtrl"))
        return false;
    // Puts the new window where the placeholder sat in keyboard navigation.
    MoveAfterInTabOrder(placeholder);
    Bind(wxEVT_PAINT, &CBitmapCropCtrl::OnPaint, this);
    for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                            wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                            wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CBitmapCropCtrl::OnScroll, this);
    Bind(wxEVT_MOTION, &CBitmapCropCtrl::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CBitmapCropCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CBitmapCropCtrl::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapCropCtrl::OnCaptureLost, this);
    // Each scroll bar's thumb is the visible client extent and its range is the picture extent, so
    // NewScrollPos later clamps positions to the range minus the visible part.
    const wxSize client = GetClientSize();
    const Size picture = PictureSize();
    SetScrollbar(wxHORIZONTAL, 0, client.x, picture.cx);
    SetScrollbar(wxVERTICAL, 0, client.y, picture.cy);
    // false: the buffered paint covers every pixel, so no background erase is requested.
    Refresh(false);
    return true;
}

// --- rules ---------------------------------------------------------------------

CBitmapCropCtrl::DragMode CBitmapCropCtrl::HitTest(Point client, const Rect& crop, Point scroll)
{
    // Shifting by the scroll position gives picture pixels, the coordinates m_crop is kept in.
    // Example: crop {10, 10, 50, 50}, no scroll, point (7, 7). The point is outside the crop but
    // inside the ring {5, 5, 55, 55} and inside the left band {5, 5, 10, 55}, so the result is
    // LeftEdge.
    const Point p{client.x + scroll.x, client.y + scroll.y};
    if (platform::PtInRect(crop, p))
        return Move;
    Rect ring = crop;
    ring.Inflate(kGrabRing, kGrabRing);
    if (!platform::PtInRect(ring, p))
        return None;
    // The corners belong to the left and right bands, tested first.
    if (platform::PtInRect({ring.left, ring.top, crop.left, ring.bottom}, p))
        return LeftEdge;
    if (platform::PtInRect({crop.right, ring.top, ring.right, ring.bottom}, p))
        return RightEdge;
    if (platform::PtInRect({ring.left, ring.top, ring.right, crop.top}, p))
        return TopEdge;
    if (platform::PtInRect({ring.left, crop.bottom, ring.right, ring.bottom}, p))
        return BottomEdge;
    return None;
}

Rect CBitmapCropCtrl::ApplyDrag(DragMode mode, const Rect& start, int dx, int dy, Size picture)
{
    Rect r = start;
    switch (mode) {
    // Each edge is recomputed from the rectangle at press time, not from the previous step. For
    // the left edge of {10, 10, 50, 50}, dx 60 gives min(70, 49) = 49, leaving one pixel; dx -20
    // gives max(0, -10) = 0, the picture's border.
    case LeftEdge: r.left = std::max(0, std::min(start.left + dx, r.right - 1)); break;
    case TopEdge: r.top = std::max(0, std::min(start.top + dy, r.bottom - 1)); break;
    case RightEdge: r.right = std::min(picture.cx, std::max(start.right + dx, r.left + 1)); break;
    case BottomEdge: r.bottom = std::min(picture.cy, std::max(start.bottom + dy, r.top + 1)); break;
    case Move:
        // Example on a picture 100 wide with start {10, 10, 50, 50} and dx 70: the rectangle first
        // becomes left 80, right 120, and the second offset below shifts it back by 20 to left 60,
        // right 100.
        r.Offset(dx, dy);
        // Back inside: first past the left and top borders, then the right
        // and bottom ones (a rectangle larger than the picture stays larger;
        // the copy takes only what lies on the picture).
        r.Offset(std::max(0, -r.left), std::max(0, -r.top));
        // Right and bottom are applied last, so they win for a rectangle wider than the picture:
        // 40 wide on a picture 30 wide ends with left -10, right 30.
        r.Offset(-std::max(0, r.right - picture.cx), -std::max(0, r.bottom - picture.cy));
        break;
    case None: break;
    }
    return r;
}

int CBitmapCropCtrl::NewScrollPos(ScrollRequest request, int position, int page, int range, int thumb)
{
    int next = position;
    switch (request) {
    // A line step is a twentieth of the visible part: with page 200, LineDown from 100 gives 110.
    case ScrollRequest::LineUp: next = position - page / 20; break;
    case ScrollRequest::LineDown: next = position + page / 20; break;
    case ScrollRequest::PageUp: next = position - page; break;
    case ScrollRequest::PageDown: next = position + page; break;
    case ScrollRequest::Thumb: next = thumb; break;
    case ScrollRequest::Top: next = 0; break;
    // Bottom asks for the whole range and relies on the clamp below: range 1000 and page 200 end
    // at 800. With range 150 and page 200 the upper bound is -50, and the outer max turns any
    // request into 0.
    case ScrollRequest::Bottom: next = range; break;
    }
    // A picture smaller than the window leaves nothing to scroll.
    return std::max(0, std::min(next, range - page));
}

Rect CBitmapCropCtrl::CropInside(const Rect& crop, Size picture)
{
    // The result is empty when the crop lies wholly off the picture; callers test IsEmpty before
    // reading pixels.
    return platform::IntersectRect(crop, {0, 0, picture.cx, picture.cy});
}

bool CBitmapCropCtrl::CopyToClipboard(const wxBitmap& picture, const Rect& crop)
{
    if (!picture.IsOk())
        return false;
    // Only the clipped part is copied, so a crop dragged partly off the picture yields a smaller
    // bitmap. When none of it lies on the picture, false is returned without touching the
    // clipboard.
    const Rect inside = CropInside(crop, {picture.GetWidth(), picture.GetHeight()});
    if (inside.IsEmpty())
        return false;
    return platform::WxClipboard::PutBitmap(picture.GetSubBitmap(ToWxRect(inside)));
}

// --- window ----------------------------------------------------------------------

Size CBitmapCropCtrl::PictureSize() const
{
    // An invalid bitmap gives 0 by 0, which makes the scroll ranges 0 and the clipped crop empty.
    return m_picture.IsOk() ? Size{m_picture.GetWidth(), m_picture.GetHeight()} : Size{};
}

Point CBitmapCropCtrl::ScrollPosition() const { return {GetScrollPos(wxHORIZONTAL), GetScrollPos(wxVERTICAL)}; }

void CBitmapCropCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC window(this);
    const wxSize client = GetClientSize();
    // Everything below draws into this buffer rather than onto the window directly; when no buffer
    // could be made, this paint is skipped.
    ccMemoryDC dc(window, client.x, client.y);
    if (!dc.HasSurface())
        return;
    // Where the window is larger than the picture.
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
    dc.Clear();
    if (!m_picture.IsOk())
        return;
    // Lines and frames pixel for pixel, as the view draws them.
    platform::WxCanvas canvas(dc);
    const Point scroll = ScrollPosition();
    // The picture's origin is placed at minus the scroll position, so the picture pixel at the
    // scroll position lands at the client's top left.
    dc.DrawBitmap(m_picture, -scroll.x, -scroll.y);
    canvas.SelectPen(platform::Pen{1, kHatch});
    // 45-degree hatch lines cover the whole client area and stay fixed to the window, not to the
    // picture. Each line runs from (x, 0) to (x + height, height). Starting at x = -height lets
    // lines that begin left of the window still cover its lower-left corner.
    for (int x = -client.y; x < client.x; x += kHatchStep) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x + client.y, client.y);
    }
    // Redraws the clipped crop part of the picture over the hatch at its own place, so only the
    // crop stays unhatched.
    const Rect inside = CropInside(m_crop, PictureSize());
    if (!inside.IsEmpty())
        dc.DrawBitmap(m_picture.GetSubBitmap(ToWxRect(inside)), inside.left - scroll.x, inside.top - scroll.y);
    const platform::Brush black = platform::SolidBrush(platform::Rgb(0, 0, 0));
    // Both frames use the unclipped m_crop, so a rectangle larger than the picture shows its full
    // extent. The outer frame marks the ring that HitTest grabs edges in.
    Rect frame = m_crop;
    frame.Offset(-scroll.x, -scroll.y);
    canvas.FrameRect(frame, black);
    frame.Inflate(kGrabRing, kGrabRing);
    canvas.FrameRect(frame, black);
}

void CBitmapCropCtrl::OnScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Thumb is the default and covers THUMBTRACK and THUMBRELEASE, whose dragged position comes
    // from GetPosition.
    ScrollRequest request = ScrollRequest::Thumb;
    if (type == wxEVT_SCROLLWIN_TOP)
        request = ScrollRequest::Top;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        request = ScrollRequest::Bottom;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        request = ScrollRequest::LineUp;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        request = ScrollRequest::LineDown;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        request = ScrollRequest::PageUp;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        request = ScrollRequest::PageDown;
    const int orientation = event.GetOrientation();
    const int page = GetScrollThumb(orientation), range = GetScrollRange(orientation);
    const int position = NewScrollPos(request, GetScrollPos(orientation), page, range, event.GetPosition());
    // Thumb size and range stay as they are and only the position changes; the refresh then
    // redraws at the new offset.
    SetScrollbar(orientation, position, page, range);
    Refresh(false);
}

void CBitmapCropCtrl::OnMotion(wxMouseEvent& event)
{
    const Point p{event.GetX(), event.GetY()};
    if (m_dragMode == None) {
        // No cursor events reach a window while it holds the mouse, so the
        // cursor follows the hit test here.
        switch (HitTest(p, m_crop, ScrollPosition())) {
        case LeftEdge:
        case RightEdge: SetCursor(wxCursor(wxCURSOR_SIZEWE)); break;
        case TopEdge:
        case BottomEdge: SetCursor(wxCursor(wxCURSOR_SIZENS)); break;
        case Move: SetCursor(wxCursor(wxCURSOR_SIZING)); break;
        case None: SetCursor(wxNullCursor); break;
        }
        // Skipping lets default handling see the motion as well.
        event.Skip();
        return;
    }
    // Deltas from the press point are applied to the rectangle at press time, so a clamp reached
    // mid-drag is undone when the pointer comes back. The scroll position is not part of the
    // delta.
    m_crop = ApplyDrag(m_dragMode, m_dragStartRect, p.x - m_dragStart.x, p.y - m_dragStart.y, PictureSize());
    Refresh(false);
}

void CBitmapCropCtrl::OnLeftDown(wxMouseEvent& event)
{
    const Point p{event.GetX(), event.GetY()};
    const DragMode mode = HitTest(p, m_crop, ScrollPosition());
    // A press while the mouse is already held does not restart the drag.
    if (mode != None && !HasCapture()) {
        m_dragMode = mode;
        m_dragStart = p;
        // Both values are kept for ApplyDrag until the button is released.
        m_dragStartRect = m_crop;
        CaptureMouse();
    }
    event.Skip();
}

void CBitmapCropCtrl::OnLeftUp(wxMouseEvent& event)
{
    if (m_dragMode != None) {
        m_dragMode = None;
        // ReleaseMouse is called only while the capture is still held.
        if (HasCapture())
            ReleaseMouse();
        Refresh(false);
    }
    event.Skip();
}

// The capture is already gone when this arrives, so only the drag mode is reset. The rectangle
// keeps its last dragged value.
void CBitmapCropCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) { m_dragMode = None; }
