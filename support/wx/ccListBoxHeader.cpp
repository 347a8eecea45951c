/*
 * A header window whose drawing and meaning come from the owning ccListBox. Painting delegates to
 * DrawHeader and then draws the column images. The mouse handlers turn a press into either a
 * border drag or an item press. Positions are window x plus the body's horizontal view start, so
 * the header follows the rows when they scroll sideways. A press captures the mouse; the release
 * applies a width or a click and clears both state fields, and losing capture clears them without
 * acting.
 */
#include "support/wx/ccListBoxHeader.h"

#include "platform/wx/WxCanvas.h"
#include "support/ccListBox.h"
#include "support/wx/ccListBoxInternal.h"

#include <wx/dcbuffer.h>
#include <wx/imaglist.h>

#include <cstdlib>

ccListBoxHeader::ccListBoxHeader(wxWindow* parent, ccListBox& list, const ccListBoxInternal& body)
    : wxWindow(parent, 9200, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_list(list), m_body(body)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ccListBoxHeader::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ccListBoxHeader::OnLeftDown, this);
    // A quick second click is a click of its own: it sorts again.
    Bind(wxEVT_LEFT_DCLICK, &ccListBoxHeader::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ccListBoxHeader::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ccListBoxHeader::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ccListBoxHeader::OnCaptureLost, this);
}

int ccListBoxHeader::ScrollX() const { return m_body.GetViewStart().x; }

int ccListBoxHeader::DividerAt(int x) const
{
    // The rights are in content coordinates; adding ScrollX brings the window x into the same
    // space.
    const std::vector<int> rights = m_list.HeaderItemRights();
    // From the right, so a 0-wide column's border can be caught again.
    for (int item = static_cast<int>(rights.size()) - 1; item >= 0; --item) {
        if (std::abs(x + ScrollX() - rights[item]) <= kDividerZone)
            return item;
    }
    return -1;
}

void ccListBoxHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    platform::WxCanvas canvas(dc);
    const wxSize size = GetClientSize();
    const platform::Rect client{0, 0, size.x, size.y};
    m_list.DrawHeader(canvas, client, ScrollX());
    wxImageList* images = m_list.GetHeaderImages();
    if (!images)
        return;
    const std::vector<ccListBoxColumn*>& columns = m_list.GetDisplayedColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]->image < 0)
            continue;
        const platform::Rect area = m_list.HeaderImageArea(static_cast<int>(i), client, ScrollX());
        int width = 0;
        int height = 0;
        images->GetSize(columns[i]->image, width, height);
        // Each image is centred in its item's image area and clipped to it, so a large image
        // cannot spill into a neighbouring item.
        dc.SetClippingRegion(area.left, area.top, area.Width(), area.Height());
        images->Draw(columns[i]->image, dc, area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2,
                     wxIMAGELIST_DRAW_TRANSPARENT);
        dc.DestroyClippingRegion();
    }
}

void ccListBoxHeader::OnLeftDown(wxMouseEvent& event)
{
    // A press within kDividerZone of a resizable border starts tracking. Any other press remembers
    // the item under it, so that the release can check it is still over the same item.
    const int divider = DividerAt(event.GetX());
    if (divider >= 0 && m_list.CanResizeHeaderItem(divider)) {
        m_trackedItem = divider;
        m_trackStartX = event.GetX();
        // The start width comes from displayed column divider - 1 and is the base of the width
        // handed over on release.
        m_trackStartWidth = m_list.GetDisplayedColumns()[divider - 1]->width;
    } else {
        m_pressedItem = m_list.HeaderItemAt(event.GetX(), ScrollX());
    }
    if (!HasCapture())
        CaptureMouse();
}

void ccListBoxHeader::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // Example: a press at x 100 on a column 80 wide and a release at x 70 give 80 + 70 - 100 = 50.
    // A press becomes a click only when the release lands on the same item.
    const int tracked = m_trackedItem;
    const int pressed = m_pressedItem;
    // Both fields are cleared before the list is told, so whatever the list does next sees no drag
    // or press in progress.
    m_trackedItem = m_pressedItem = -1;
    // The width is taken when the button comes up, as a header without
    // live dragging does.
    if (tracked >= 0)
        m_list.HeaderItemResized(tracked, m_trackStartWidth + event.GetX() - m_trackStartX);
    else if (pressed >= 0 && pressed == m_list.HeaderItemAt(event.GetX(), ScrollX()))
        m_list.HeaderClick(pressed, event.ControlDown());
}

void ccListBoxHeader::OnMotion(wxMouseEvent& event)
{
    // While dragging, the cursor stays the resize arrow even after the pointer leaves the border
    // zone.
    const int divider = m_trackedItem >= 0 ? m_trackedItem : DividerAt(event.GetX());
    SetCursor(divider >= 0 && m_list.CanResizeHeaderItem(divider) ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

// Losing capture abandons a drag or press: no width is applied and no click is sent.
void ccListBoxHeader::OnCaptureLost(wxMouseCaptureLostEvent&) { m_trackedItem = m_pressedItem = -1; }
