/*
 * Turns the drawing view's window events into changes to the document, the scroll model and the
 * drag state, and asks the UI to repaint. It listens to the document, and its update hints resize
 * the scroll content, re-origin or recentre it, and refresh the panes. A left press is hit-tested
 * in drawing units, selects by rank and arms a drag; the delay timer or a move of more than 10
 * units makes the drag active, and the release drops through DropPlacement before EndDrag resets
 * everything. SHIFT or zoom-window presses instead track a rubber band in client pixels, which
 * ends in a zoom, a clipboard copy, a band selection or a plain click.
 */
#include "view/ViewController.h"

#include "view/DimensionMode.h"
#include "view/DragTracker.h"
#include "view/DropPlacement.h"
#include "view/HitGeometry.h"
#include "view/Renderer.h"
#include "document/DocumentHints.h"
#include "view/ViewHost.h"
#include "view/ViewUi.h"

#include "catalog/CCadObject.h"
#include "document/CBrenvikCADDoc.h"
#include "document/CConnectionEntry.h"
#include "document/CTextObject.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "support/CINIFileEx.h"
#include "support/ProgramOptions.h"
#include "support/ccLanguage.h"

#include <algorithm>
#include <cmath>

using platform::Point;
using platform::Rect;
using platform::SaturatingToInt;

namespace {

constexpr const char* kConfigurationSection = "Configuration";
constexpr const char* kSendUsageKey = "SendUsage";
// This is the read default, so a missing key counts as unanswered; an answer stores 1 or 0.
constexpr int32_t kSendUsageUnanswered = 9;

} // namespace

// The document must outlive the controller, because the destructor unregisters from both of its
// listener lists.
ViewController::ViewController(CBrenvikCADDoc& doc, ViewUi& ui, ViewHost& host) : m_doc(doc), m_ui(ui), m_host(host)
{
    m_doc.AddListener(this);
    m_doc.AddItemsListener(this);
}

ViewController::~ViewController()
{
    m_doc.RemoveItemsListener(this);
    m_doc.RemoveListener(this);
}

ViewCoords ViewController::Coords() const
{
    // Zoom plus scroll positions in pixels; drawing units are (client + scroll) / zoom, as
    // OnMouseMove and SelectInBand compute them.
    return {m_doc.m_dZoom, m_scroll.Pos(ScrollAxis::Horizontal), m_scroll.Pos(ScrollAxis::Vertical)};
}

void ViewController::OnUpdate(platform::DocumentListener* sender, int32_t hint)
{
    switch (hint) {
    // The total size is set before centring, so SetPos clamps against the new zoom's range; a zoom
    // hint touches no pane.
    case kHintZoom:
        SetScrollSizes();
        CentreOnDocument();
        m_ui.UpdateScrollBars();
        m_ui.Invalidate();
        return;
    case kHintEverything:
    case kHintRedraw:
    case kHintGeometry:
    case kHintSelection: break;
    default: return;
    }
    // A new medium changes which articles suit the drawing.
    if (hint == kHintEverything)
        m_host.Panes().UpdateContent(Pane::Shapes, sender, hint);
    m_host.Panes().UpdateContent(Pane::Parts, sender, hint);
    m_host.Panes().UpdateContent(Pane::Connections, sender, hint);
    if (hint == kHintRedraw)
        UpdateCursor();
    // Re-origin happens only when geometry may have moved; selection and redraw hints keep the
    // scroll positions.
    if (hint == kHintEverything || hint == kHintGeometry) {
        // The drag's magnet points are found again at its next move.
        m_state.drag.snapCandidates.reset();
        ReOrigin();
        m_ui.UpdateScrollBars();
    }
    m_ui.Invalidate();
}

void ViewController::SetScrollSizes()
{
    // Drawing extents times zoom give the scroll content in pixels. For example, a width of 5000
    // at zoom 0.2 gives 1000 pixels.
    const platform::Rect extents = m_doc.GetDrawingExtents(true);
    const double zoom = m_doc.m_dZoom;
    m_scroll.SetTotalSize({SaturatingToInt(extents.Width() * zoom), SaturatingToInt(extents.Height() * zoom)});
}

// The content's top-left corner moves to (2500, 2500) and the scroll
// positions follow by the same amount in pixels, so the picture stays where
// it was.
void ViewController::ReOrigin()
{
    const int32_t h = m_scroll.Pos(ScrollAxis::Horizontal);
    const int32_t v = m_scroll.Pos(ScrollAxis::Vertical);
    // The old positions are read first. SetScrollSizes must come before SetPos so that the clamp
    // uses the new total. For example, a shift of 300 at zoom 0.5 moves the position by 150
    // pixels.
    const CBrenvikCADDoc::Shift shift = m_doc.ReOrigin();
    const double zoom = m_doc.m_dZoom;
    SetScrollSizes();
    m_scroll.SetPos(ScrollAxis::Horizontal,
                    SaturatingToInt(static_cast<double>(h) + SaturatingToInt(shift.dx * zoom)));
    m_scroll.SetPos(ScrollAxis::Vertical, SaturatingToInt(static_cast<double>(v) + SaturatingToInt(shift.dy * zoom)));
}

void ViewController::CentreOnDocument()
{
    const double zoom = m_doc.m_dZoom;
    const platform::Size client = m_scroll.ClientSize();
    // This puts the centre point in the middle of the client area. For example, x 4000 at zoom
    // 0.25 with a client width of 800 gives 1000 - 400 = 600, which is then clamped.
    m_scroll.SetPos(ScrollAxis::Horizontal, SaturatingToInt(m_doc.CenterPoint().x * zoom - client.cx * 0.5));
    m_scroll.SetPos(ScrollAxis::Vertical, SaturatingToInt(m_doc.CenterPoint().y * zoom - client.cy * 0.5));
}

void ViewController::OnInitialUpdate()
{
    OnUpdate(nullptr, kHintEverything);
    // The startup timer runs only while the splash shows; m_startupTimerId stays 0 otherwise, and
    // OnTimer treats 0 as no startup timer.
    if (m_host.IsSplashVisible()) {
        m_ui.StartTimer(kStartupTimer, kStartupMilliseconds);
        m_startupTimerId = kStartupTimer;
    }
    m_host.CheckForUpdate();
    m_host.UpdateCaptionBar();
}

void ViewController::OnTimer(int32_t id)
{
    // The delay timer activates a pending drag even if the pointer never moved the 10 units.
    if (id == kDragDelayTimer) {
        m_ui.StopTimer(id);
        m_state.drag.bDragPending = false;
        m_state.drag.bDragActive = true;
    } else if (id != 0 && id == m_startupTimerId) {
        m_ui.StopTimer(id);
        m_startupTimerId = 0;
        RunStartup();
    }
}

void ViewController::RunStartup()
{
    m_host.HideSplash();
    CINIFileEx ini;
    ini.SetFileName(GetUserIniPath());
    if (ini.GetInt(kConfigurationSection, kSendUsageKey, kSendUsageUnanswered) == kSendUsageUnanswered) {
        // Only the answer is kept; nothing is ever sent. Cancel asks again at
        // the next start.
        switch (platform::Ui().MessageBox(ccGetLngText("LID_TXT_SEND_USAGE"), platform::UiButtons::YesNoCancel,
                                          platform::UiIcon::Question)) {
        case platform::UiAnswer::Yes: ini.WriteInt(kConfigurationSection, kSendUsageKey, 1); break;
        case platform::UiAnswer::No: ini.WriteInt(kConfigurationSection, kSendUsageKey, 0); break;
        default: break;
        }
    }
    // The property dialog opens after the usage question, whichever way it was answered.
    m_doc.OnEditProperties();
    m_host.EndStartPhase();
}

void ViewController::SetClientSize(platform::Size client)
{
    m_scroll.SetClientSize(client);
    m_ui.UpdateScrollBars();
}

void ViewController::OnScroll(ScrollAxis axis, ScrollAction action, int32_t thumb)
{
    // Repaint only when the position really changed, for example not for LineUp at 0.
    if (!m_scroll.Scroll(axis, action, thumb))
        return;
    m_ui.UpdateScrollBars();
    m_ui.Invalidate();
}

void ViewController::OnMouseWheel(int32_t rotation, int32_t delta)
{
    if (!m_scroll.Wheel(rotation, delta))
        return;
    m_ui.UpdateScrollBars();
    m_ui.Invalidate();
}

void ViewController::OnMouseMove(platform::Point client)
{
    UpdateCursor();
    DragState& drag = m_state.drag;
    // Both the old and the new band rectangle are invalidated, each grown by one pixel so that the
    // outline's edge is included. The early return keeps band tracking from moving drags or
    // dimensions.
    if (m_band != Band::None && drag.rubberBand) {
        Rect area = drag.rubberBand->Normalized();
        area.Inflate(1, 1);
        m_ui.InvalidateRect(area);
        drag.rubberBand->right = client.x;
        drag.rubberBand->bottom = client.y;
        area = drag.rubberBand->Normalized();
        area.Inflate(1, 1);
        m_ui.InvalidateRect(area);
        return;
    }
    if (drag.bDragPending && !drag.bDragActive) {
        // Pending stays set until timer 100 fires.
        const bool inPixels = drag.pDragInfoBox && drag.DragObjects.empty() && drag.DragTexts.empty();
        const ViewCoords coords = Coords();
        const double dx = inPixels ? client.x - drag.ptDragAnchor.x
                                   : (client.x + coords.hsp) / coords.zoom - drag.ptDragAnchor.x;
        const double dy = inPixels ? client.y - drag.ptDragAnchor.y
                                   : (client.y + coords.vsp) / coords.zoom - drag.ptDragAnchor.y;
        // Truncation means that the move must reach 11 whole units on either axis.
        if (std::fabs(std::trunc(dx)) > 10 || std::fabs(std::trunc(dy)) > 10)
            drag.bDragActive = true;
    }
    if (m_doc.m_bDimensionMode && dimension_mode::Track(m_state.dimension, Coords().ClientToDrawing(client)))
        m_ui.Invalidate();
    // Every move reaches the drag tracker, which does its own checks.
    drag_tracker::Move(drag, m_doc.Objects(), Coords(), client, m_ui);
}

void ViewController::UpdateCursor()
{
    m_ui.SetViewCursor(m_doc.m_bZoomWindowMode ? ViewCursor::Cross : ViewCursor::Normal);
}

void ViewController::OnContextMenu(platform::Point client) { m_host.ShowPopupMenu(kEditPopupMenu, 0, client); }

void ViewController::Paint(platform::Canvas& canvas, std::vector<platform::Rect> update)
{
    // The update region and measure cache are set before painting, and the centre point Renderer
    // returns becomes the document's.
    canvas.SetUpdateRegion(std::move(update));
    canvas.SetMeasureCache(&m_measures);
    m_doc.SetCenterPoint(Renderer::Paint(m_doc, m_state, Coords(), canvas, m_scroll.ClientSize()));
}

void ViewController::OnItemsReplacing()
{
    // Drags, dimension picks and info boxes may point into items about to be replaced, so all of
    // them are let go.
    EndDrag();
    m_state.dimension.pDimensionFirst = nullptr;
    m_state.dimension.pDimensionSecond = nullptr;
    m_state.infoBoxes.RemoveAll(true);
}

void ViewController::EndDrag()
{
    // A press still held must not turn into a drag of nothing later.
    if (m_state.drag.bDragPending)
        m_ui.StopTimer(kDragDelayTimer);
    m_band = Band::None;
    // Read before ResetDragState clears the flags, so that the window repaints only when a ghost
    // or band was drawn.
    const bool ghostShown = m_state.drag.bDragGhostDrawn || m_state.drag.rubberBand;
    ResetDragState(m_state.drag);
    if (ghostShown)
        m_ui.Invalidate();
}

void ViewController::BeginArticleDrag(CLibraryObject* article)
{
    // An article drag is active at once, with no pending press or timer.
    EndDrag();
    m_state.drag.pDragLibraryObject = article;
    m_state.drag.bDragActive = true;
}

void ViewController::OnConnectionsReplaced()
{
    // The dimension picks are cleared because their connections are replaced; the drag state is
    // kept.
    m_state.dimension.pDimensionFirst = nullptr;
    m_state.dimension.pDimensionSecond = nullptr;
}

namespace {

// Returns the first item, in container order, that passes the test, or nullptr when none does or
// the container is empty.
template <typename Items, typename Test>
auto FirstHit(const Items& items, Test test) -> decltype(items.front().get())
{
    for (const auto& item : items) {
        if (test(*item))
            return item.get();
    }
    return nullptr;
}

} // namespace

void ViewController::OnLeftDown(Point client, bool shift, bool ctrl)
{
    // Zoom-window mode wins over SHIFT. The band starts as an empty rectangle at the press point.
    if (m_doc.m_bZoomWindowMode || shift) {
        m_band = m_doc.m_bZoomWindowMode ? Band::Zoom : Band::Select;
        m_bandCtrl = ctrl;
        m_state.drag.rubberBand = Rect{client.x, client.y, client.x, client.y};
        return;
    }
    Click(client, ctrl);
}

ViewController::Hits ViewController::HitAt(Point p) const
{
    Hits hits;
    // All three kinds are tested on every press; Select then keeps only the highest-ranked hit.
    hits.entry = FirstHit(m_doc.Connections(), [&](const CConnectionEntry& e) { return hit::HitConnection(e, p); });
    hits.object = FirstHit(m_doc.Objects(), [&](const CCadObject& o) { return o.CreateRegion().Contains(p); });
    const int32_t textTolerance = hit::TextTolerance(m_doc.m_dZoom);
    hits.text = FirstHit(m_doc.Texts(), [&](const CTextObject& t) { return hit::HitText(t, p, textTolerance); });
    return hits;
}

// Without CTRL the selection starts empty. The hit of the highest rank
// (entry, text, object) is selected and the other two kinds are dropped.
void ViewController::Select(const Hits& hits, bool ctrl)
{
    if (hits.entry)
        m_doc.SelectConnection(*hits.entry, ctrl);
    else if (hits.text)
        m_doc.SelectText(*hits.text, ctrl);
    else if (hits.object)
        m_doc.SelectObject(*hits.object, ctrl);
    else if (!ctrl)
        m_doc.ClearSelection();
}

// The hit tests, the selection and the arming of a plain press.
void ViewController::Click(Point client, bool ctrl)
{
    const Point p = Coords().ClientToDrawing(client);
    const Hits hits = HitAt(p);
    // In dimension mode a press that Press takes ends here, with no selection and no drag.
    if (m_doc.m_bDimensionMode && dimension_mode::Press(m_doc, m_state.dimension, hits.entry, p))
        return;
    const CInfoBoxPosition* infoBox = nullptr;
    // Info boxes are hit in client pixels against the boxes the last paint recorded, the first in
    // table order.
    for (int i = 0; i < m_state.infoBoxes.GetSize() && !infoBox; ++i) {
        if (hit::PtInRect(m_state.infoBoxes.GetAt(i)->m_Box, client))
            infoBox = m_state.infoBoxes.GetAt(i);
    }
    Select(hits, ctrl);

    DragState& drag = m_state.drag;
    if (hits.entry) {
        // An entry is never dragged.
    } else if (hits.text) {
        drag.bDragPending = true;
        drag.ptDragAnchor = p;
        // The texts selected after Select become the dragged texts.
        drag.DragTexts.insert(drag.DragTexts.end(), m_doc.SelectedTexts().begin(), m_doc.SelectedTexts().end());
        m_ui.StartTimer(kDragDelayTimer, kDragDelayMilliseconds);
    } else if (hits.object) {
        drag.bDragPending = true;
        drag.ptDragAnchor = p;
        // During a paste the pasted objects stay in front.
        drag.DragObjects.insert(drag.DragObjects.end(), m_doc.SelectedObjects().begin(),
                                m_doc.SelectedObjects().end());
        m_ui.StartTimer(kDragDelayTimer, kDragDelayMilliseconds);
    } else if (infoBox) {
        const CInfoBoxPosition pressed = *infoBox;
        // The drag is reset and then armed in client pixels, matching the pixel test in
        // OnMouseMove.
        EndDrag();
        drag.ptDragAnchor = client;
        drag.bDragPending = true;
        drag.pDragInfoBox = pressed;
        m_ui.StartTimer(kDragDelayTimer, kDragDelayMilliseconds);
    }
    m_doc.SelectionChanged(this);
}

void ViewController::OnLeftUp(Point client)
{
    if (m_band != Band::None && m_state.drag.rubberBand) {
        m_state.drag.rubberBand->right = client.x;
        m_state.drag.rubberBand->bottom = client.y;
        // A press and release at one point give an empty rectangle, which counts as not drawn.
        EndBand(!m_state.drag.rubberBand->Normalized().IsEmpty());
        return;
    }
    // First, so that it cannot fire under a dialog of the drop.
    if (m_state.drag.bDragPending) {
        m_ui.StopTimer(kDragDelayTimer);
        m_state.drag.bDragPending = false;
    }
    // The drag follows the pointer to the release first: the window system
    // may merge or drop the last motion before a release, and the drop must
    // not place with the snap of an earlier point.
    drag_tracker::Move(m_state.drag, m_doc.Objects(), Coords(), client, m_ui);
    // Only an active drag drops; a press released before the timer or before 10 units of movement
    // only selects.
    const bool openProperties =
        m_state.drag.bDragActive && DropPlacement(m_doc, m_host).Drop(m_state.drag, Coords(), client);
    EndDrag();
    // After the drag, so that no ghost shows under the dialog.
    if (openProperties)
        m_host.SendCommand(kCommandObjectProperties);
}

void ViewController::OnEscape()
{
    if (m_band != Band::None)
        EndBand(false);
}

// A band ends: `drawn` when the pointer moved and the rectangle is not empty.
void ViewController::EndBand(bool drawn)
{
    const Band band = m_band;
    // value_or covers a band that ended with no rectangle; the band's outline is erased before
    // acting on it.
    const Rect tracked = m_state.drag.rubberBand.value_or(Rect{});
    const Rect normalised = tracked.Normalized();
    m_band = Band::None;
    m_state.drag.rubberBand.reset();
    Rect area = normalised;
    area.Inflate(1, 1);
    m_ui.InvalidateRect(area);

    if (band == Band::Zoom) {
        // An undrawn zoom band leaves both zoom-window mode and clipboard mode.
        if (!drawn) {
            m_doc.SetZoomWindowMode(false);
            m_doc.SetRectToClipboardMode(false);
        } else if (m_doc.m_bRectToClipboardMode) {
            m_host.RectToClipboard(normalised);
            m_doc.SetRectToClipboardMode(false);
            m_doc.UpdateAllViews(nullptr, kHintRedraw);
            m_doc.SetZoomWindowMode(false);
        } else {
            ZoomToBand(normalised);
        }
    } else if (band == Band::Select) {
        if (drawn) {
            SelectInBand(normalised);
        } else {
            // A SHIFT click: a plain click whose release has already come,
            // so nothing may stay armed.
            Click({tracked.left, tracked.top}, m_bandCtrl);
            EndDrag();
        }
    }
}

void ViewController::ZoomToBand(const Rect& band)
{
    const ViewCoords coords = Coords();
    const platform::Size client = m_scroll.ClientSize();
    // A zero client size would divide by zero. For example, a band of 200 by 100 in a client area
    // of 800 by 600 at zoom 1 gives max(0.25, 0.167), so the zoom becomes 4, centred on the band's
    // middle in drawing units.
    if (client.cx > 0 && client.cy > 0) {
        const double w = band.Width();
        const double h = band.Height();
        m_doc.SetCenterPoint(
            {SaturatingToInt((band.left + coords.hsp) / coords.zoom + (w * 0.5) / coords.zoom),
             SaturatingToInt((band.top + coords.vsp) / coords.zoom + (h * 0.5) / coords.zoom)});
        m_doc.SetZoom(coords.zoom / std::max(w / client.cx, h / client.cy));
    }
    m_doc.SetZoomWindowMode(false);
}

// Objects only, by intersection.
void ViewController::SelectInBand(const Rect& band)
{
    const ViewCoords coords = Coords();
    // The band's corners go to drawing units as in ClientToDrawing and are normalised, since the
    // band may have been dragged up or left.
    const Rect drawing = Rect{SaturatingToInt((band.left + coords.hsp) / coords.zoom),
                              SaturatingToInt((band.top + coords.vsp) / coords.zoom),
                              SaturatingToInt((band.right + coords.hsp) / coords.zoom),
                              SaturatingToInt((band.bottom + coords.vsp) / coords.zoom)}
                             .Normalized();
    m_doc.ClearSelection();
    for (const auto& object : m_doc.Objects()) {
        if (hit::QuadMeetsRect(object->CreateRegion(), drawing))
            m_doc.SelectObject(*object, true);
    }
    m_doc.SelectionChanged(this);
}

void ViewController::OnRightDown(Point client, bool ctrl)
{
    // A right press cancels a running band before it hit-tests and selects.
    if (m_band != Band::None)
        EndBand(false);
    Select(HitAt(Coords().ClientToDrawing(client)), ctrl);
    m_doc.UpdateAllViews(nullptr, kHintRedraw);
    m_state.ptLastRightClick = client;
    // The popup follows the selection after Select: connections first, then texts, else objects.
    const int32_t popup = !m_doc.SelectedConnections().empty() ? kConnectionPopup
                          : !m_doc.SelectedTexts().empty()     ? kTextPopup
                                                               : kObjectPopup;
    m_host.ShowPopupMenu(kObjectPopupMenu, popup, client);
}

// The commands 32796 and 32797 that follow on Windows reach no handler.
void ViewController::OnLeftDblClk() { m_host.SendCommand(kCommandObjectProperties); }
