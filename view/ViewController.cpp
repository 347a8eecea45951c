#include "view/ViewController.h"

#include "view/Renderer.h"
#include "view/ViewHints.h"
#include "view/ViewHost.h"
#include "view/ViewUi.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "support/CINIFileEx.h"
#include "support/ProgramOptions.h"
#include "support/ccLanguage.h"

using platform::SaturatingToInt;

namespace {

constexpr const char* kConfigurationSection = "Configuration";
constexpr const char* kSendUsageKey = "SendUsage";
constexpr int32_t kSendUsageUnanswered = 9;

} // namespace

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
    return {m_doc.m_dZoom, m_scroll.Pos(ScrollAxis::Horizontal), m_scroll.Pos(ScrollAxis::Vertical)};
}

void ViewController::OnUpdate(platform::DocumentListener* sender, int32_t hint)
{
    switch (hint) {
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
    m_host.Panes().UpdateContent(ViewPane::Parts, sender, hint);
    m_host.Panes().UpdateContent(ViewPane::Connections, sender, hint);
    if (hint == kHintRedraw)
        UpdateCursor();
    if (hint == kHintEverything || hint == kHintGeometry) {
        ReOrigin();
        m_ui.UpdateScrollBars();
    }
    m_ui.Invalidate();
}

void ViewController::SetScrollSizes()
{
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
    m_scroll.SetPos(ScrollAxis::Horizontal, SaturatingToInt(m_doc.m_ptCenter.x * zoom - client.cx * 0.5));
    m_scroll.SetPos(ScrollAxis::Vertical, SaturatingToInt(m_doc.m_ptCenter.y * zoom - client.cy * 0.5));
}

void ViewController::OnInitialUpdate()
{
    OnUpdate(nullptr, kHintEverything);
    m_host.Panes().UpdateContent(ViewPane::Shapes, nullptr, kHintEverything);
    if (m_host.IsSplashVisible()) {
        m_ui.StartTimer(kStartupTimer, kStartupMilliseconds);
        m_startupTimerId = kStartupTimer;
    }
    m_host.CheckForUpdate();
    m_host.UpdateCaptionBar();
}

void ViewController::OnTimer(int32_t id)
{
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

void ViewController::OnMouseMove(platform::Point) { UpdateCursor(); }

void ViewController::UpdateCursor()
{
    m_ui.SetViewCursor(m_doc.m_bZoomWindowMode ? ViewCursor::Cross : ViewCursor::Normal);
}

void ViewController::OnContextMenu(platform::Point client) { m_host.ShowPopupMenu(kEditPopupMenu, 0, client); }

void ViewController::Paint(platform::Canvas& canvas)
{
    Renderer::Paint(m_doc, m_state, Coords(), canvas, m_scroll.ClientSize());
}

void ViewController::OnItemsReplacing()
{
    if (m_state.drag.bDragPending)
        m_ui.StopTimer(kDragDelayTimer);
    const bool ghostShown = m_state.drag.bDragGhostDrawn || m_state.drag.rubberBand;
    ResetDragState(m_state.drag);
    m_state.dimension.pDimensionFirst = nullptr;
    m_state.dimension.pDimensionSecond = nullptr;
    m_state.dimension.pSelectedDimension = nullptr;
    m_state.infoBoxes.RemoveAll(true);
    if (ghostShown)
        m_ui.Invalidate();
}

void ViewController::OnConnectionsReplaced()
{
    m_state.dimension.pDimensionFirst = nullptr;
    m_state.dimension.pDimensionSecond = nullptr;
}
