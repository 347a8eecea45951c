/*
 * Shows a printout one page at a time in a frame of its own. The constructor paginates once with a
 * PrintTextMeasurer at the device's resolution, builds a button bar above a SheetWindow, and
 * disables every other top-level window until the frame closes. Page and zoom changes go through
 * ShowPage and SetZoom. These update the buttons and call the sheet's Refresh, which drops its
 * cached bitmap, so the next paint calls RenderSheet for the current page at the current zoom. A
 * stored zoom of 0 means the whole sheet fits the window and follows its size.
 */
#include "PrintPreviewFrame.h"

#include "platform/wx/PrintTextMeasurer.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"
#include "view/PreviewZoom.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace view {
namespace {

// Grey around the sheet, in pixels.
constexpr int kBorder = 16;
const wxColour kDesk(128, 128, 128);

wxString Text(const char* key) { return ToWx(ccGetLngText(key)); }

// Rounds to whole pixels but never below 1, so every bitmap stays valid: 0.3 units at 2 pixels per
// unit rounds 0.6 to 1, and 0 units gives max(1, 0) = 1.
int Pixels(double units, double pixelsPerUnit) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); }

} // namespace

// The grey desk with the sheet of the current page on it; scrolls when the
// sheet is larger than the window.
class PrintPreviewFrame::SheetWindow final : public wxScrolledWindow {
public:
    explicit SheetWindow(PrintPreviewFrame& frame)
        : wxScrolledWindow(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
          m_frame(frame)
    {
        // wxAutoBufferedPaintDC in OnPaint needs this style; OnPaint clears the whole area itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // One scroll step moves 16 pixels on either axis.
        SetScrollRate(16, 16);
        Bind(wxEVT_PAINT, &SheetWindow::OnPaint, this);
        Bind(wxEVT_SIZE, &SheetWindow::OnSize, this);
        Bind(wxEVT_MOUSEWHEEL, &SheetWindow::OnWheel, this);
    }

    // Screen pixels per device unit at `zoom`.
    double PixelsPerUnit(double zoom) const
    {
        // An unknown screen resolution counts as 96 dpi. At zoom 1, 96 dpi and 600 dots per inch
        // this gives 0.16 pixels per unit, so 600 units, one inch, show as 96 pixels, the real
        // size.
        const int screen = GetDPI().y > 0 ? GetDPI().y : 96;
        return zoom * screen / m_frame.m_device.dotsPerInch;
    }

    // The zoom at which the whole sheet of the current page fits.
    double WholePageZoom() const
    {
        const PageMetrics& m = m_frame.m_device.Metrics(m_frame.m_pages->IsLandscape(m_frame.m_page));
        const wxSize client = GetClientSize();
        const double perUnit = PixelsPerUnit(1);
        // Degenerate metrics give zoom 1 instead of dividing by zero.
        if (m.physicalWidth <= 0 || m.physicalHeight <= 0 || perUnit <= 0)
            return 1;
        // The smaller of the two axis ratios wins. For example, a client of 900 by 1000 and a
        // sheet of 4960 by 7016 units at 0.16 pixels per unit gives (900-32)/793.6 = 1.09 and
        // (1000-32)/1122.6 = 0.86, so the result is 0.86.
        const double fit = std::min((client.x - 2.0 * kBorder) / (m.physicalWidth * perUnit),
                                    (client.y - 2.0 * kBorder) / (m.physicalHeight * perUnit));
        // The whole-page view never enlarges past real size and never shrinks below 5%.
        return std::clamp(fit, 0.05, 1.0);
    }

    // The sheet is drawn again at the next paint.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        // Every page change, zoom change and whole-page resize comes through here, so dropping the
        // bitmap forces Render at the next paint.
        m_sheet = wxNullBitmap;
        wxScrolledWindow::Refresh(eraseBackground, rect);
    }

private:
    void Render()
    {
        const double pixelsPerUnit = PixelsPerUnit(m_frame.Zoom());
        m_sheet = m_frame.RenderSheet(m_frame.m_page, pixelsPerUnit);
        // The virtual area is the sheet plus a border on each side; the scroll bars follow it.
        SetVirtualSize(m_sheet.GetWidth() + 2 * kBorder, m_sheet.GetHeight() + 2 * kBorder);
    }

    void OnPaint(wxPaintEvent&)
    {
        if (!m_sheet.IsOk())
            Render();
        wxAutoBufferedPaintDC dc(this);
        // Shifts the origin by the scroll position, so the positions below are in virtual
        // coordinates.
        DoPrepareDC(dc);
        dc.SetBackground(wxBrush(kDesk));
        dc.Clear();
        const wxSize area = GetVirtualSize();
        // A window larger than the sheet centres it, for example (900 - 776) / 2 = 62; otherwise
        // the sheet sits kBorder from the edge.
        const int x = std::max(kBorder, (area.x - m_sheet.GetWidth()) / 2);
        const int y = std::max(kBorder, (area.y - m_sheet.GetHeight()) / 2);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        // The black shadow is drawn first, 3 pixels down and right, so the sheet covers all but
        // its offset edge.
        dc.DrawRectangle(x + 3, y + 3, m_sheet.GetWidth(), m_sheet.GetHeight());
        dc.DrawBitmap(m_sheet, x, y);
    }

    void OnSize(wxSizeEvent& event)
    {
        // Only the whole-page zoom depends on the window's size; a fixed zoom keeps its bitmap.
        if (m_frame.m_zoom == 0)
            Refresh();
        event.Skip();
    }

    void OnWheel(wxMouseEvent& event)
    {
        // Without Ctrl the wheel scrolls the sheet as usual.
        if (!event.ControlDown()) {
            event.Skip();
            return;
        }
        // A zero rotation changes nothing.
        if (event.GetWheelRotation() > 0)
            m_frame.ZoomIn();
        else if (event.GetWheelRotation() < 0)
            m_frame.ZoomOut();
    }

    PrintPreviewFrame& m_frame;
    wxBitmap m_sheet;
};

PrintPreviewFrame::PrintPreviewFrame(wxWindow* parent, std::unique_ptr<PrintPages> pages, const PrintDevice& device)
    : wxFrame(parent, wxID_ANY, Text("MENU_FILE_PAGE_PREVIEW"), wxDefaultPosition, wxSize(900, 1000),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      m_pages(std::move(pages)), m_device(device),
      m_measurer(std::make_unique<platform::PrintTextMeasurer>(device.dotsPerInch))
{
    {
        // Laying out every page of a large drawing takes a while.
        const wxBusyCursor busy;
        // The count is at least 1, so the clamp in ShowPage always has a valid range.
        m_pageCount = std::max<int32_t>(1, m_pages->Paginate(m_measurer->Canvas()));
    }

    auto* bar = new wxPanel(this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Each button owns its moved action. The button is returned so the caller can keep the ones
    // UpdateControls enables and disables.
    const auto addButton = [&](const char* key, std::function<void()> action) {
        auto* button = new wxButton(bar, wxID_ANY, Text(key));
        button->Bind(wxEVT_BUTTON, [action = std::move(action)](wxCommandEvent&) { action(); });
        buttons->Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
        return button;
    };
    m_previous = addButton("LID_PREVIEW_PREVIOUS_PAGE", [this] { ShowPage(m_page - 1); });
    m_next = addButton("LID_PREVIEW_NEXT_PAGE", [this] { ShowPage(m_page + 1); });
    m_pageText = new wxStaticText(bar, wxID_ANY, wxString());
    buttons->Add(m_pageText, 0, wxALL | wxALIGN_CENTER_VERTICAL, 8);
    m_zoomIn = addButton("LID_TT_ZOOM_BIGGER", [this] { ZoomIn(); });
    m_zoomOut = addButton("LID_TT_ZOOM_SMALLER", [this] { ZoomOut(); });
    addButton("LID_PREVIEW_WHOLE_PAGE", [this] { ZoomWholePage(); });
    addButton("LID_PREVIEW_CLOSE", [this] { Close(); });
    bar->SetSizer(buttons);

    m_sheet = new SheetWindow(*this);
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(bar, 0, wxEXPAND);
    layout->Add(m_sheet, 1, wxEXPAND);
    SetSizer(layout);
    Bind(wxEVT_CHAR_HOOK, &PrintPreviewFrame::OnKey, this);
    // The disabler is dropped first, so the other windows are enabled again before the frame goes;
    // Skip lets the default close proceed.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        m_disabler.reset();
        event.Skip();
    });
    UpdateControls();
    // The drawing must not change under the pages: everything but the
    // preview waits until it closes.
    m_disabler = std::make_unique<wxWindowDisabler>(this);
}

PrintPreviewFrame::~PrintPreviewFrame() = default;

double PrintPreviewFrame::WholePageZoom() const { return m_sheet->WholePageZoom(); }

// In whole-page mode the zoom is worked out from the window's current size on each call.
double PrintPreviewFrame::Zoom() const { return m_zoom > 0 ? m_zoom : WholePageZoom(); }

void PrintPreviewFrame::ShowPage(int32_t page)
{
    // Out-of-range pages clamp, so 0 shows page 1 and a page past the end shows the last. A page
    // already shown returns without redrawing.
    const int32_t shown = std::clamp(page, 1, m_pageCount);
    if (shown == m_page)
        return;
    m_page = shown;
    UpdateControls();
    m_sheet->Refresh();
}

void PrintPreviewFrame::SetZoom(double zoom)
{
    m_zoom = zoom;
    UpdateControls();
    m_sheet->Refresh();
}

void PrintPreviewFrame::ZoomIn() { SetZoom(PreviewZoomIn(Zoom())); }

void PrintPreviewFrame::ZoomOut()
{
    const double whole = WholePageZoom();
    const double zoom = PreviewZoomOut(Zoom(), whole);
    // A zoom-out that reaches or passes the whole-page zoom switches back to 0, so the sheet
    // follows the window's size again.
    SetZoom(zoom <= whole ? 0 : zoom);
}

void PrintPreviewFrame::ZoomWholePage() { SetZoom(0); }

void PrintPreviewFrame::UpdateControls()
{
    m_previous->Enable(m_page > 1);
    m_next->Enable(m_page < m_pageCount);
    // In whole-page mode there is nothing smaller to zoom out to.
    m_zoomOut->Enable(m_zoom > 0);
    // Zooming in stays enabled only below the last step of kPreviewZoomSteps.
    m_zoomIn->Enable(Zoom() < *std::prev(std::end(kPreviewZoomSteps)));
    wxString text = Text("LID_PREVIEW_PAGE");
    // "{0}" takes the current page and "{1}" the count. The bar is laid out again because the
    // label's width changes.
    text.Replace("{0}", wxString::Format("%d", m_page));
    text.Replace("{1}", wxString::Format("%d", m_pageCount));
    m_pageText->SetLabel(text);
    m_pageText->GetParent()->Layout();
}

void PrintPreviewFrame::OnKey(wxKeyEvent& event)
{
    // Bound to the char hook, so these keys work whichever child has the focus; any other key is
    // skipped on.
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        Close();
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        ShowPage(m_page + 1);
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        ShowPage(m_page - 1);
        break;
    case WXK_HOME:
        ShowPage(1);
        break;
    case WXK_END:
        ShowPage(m_pageCount);
        break;
    case '+':
    case WXK_NUMPAD_ADD:
        ZoomIn();
        break;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        ZoomOut();
        break;
    default:
        event.Skip();
    }
}

wxBitmap PrintPreviewFrame::RenderSheet(int32_t page, double pixelsPerUnit)
{
    const PageMetrics& m = m_device.Metrics(m_pages->IsLandscape(page));
    // The bitmap covers the whole physical sheet in the current page's own orientation, white
    // where nothing is drawn.
    wxBitmap bitmap(Pixels(m.physicalWidth, pixelsPerUnit), Pixels(m.physicalHeight, pixelsPerUnit), 24);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
        // The graphics DC is scoped so it is destroyed before the bitmap is unselected from the
        // memory DC.
        wxGCDC dc(memory);
        // The device origin moves by the physical offset, and the user scale maps device units to
        // pixels, so the printout lands where it would on the paper.
        dc.SetDeviceOrigin(static_cast<int>(std::lround(m.physicalOffsetX * pixelsPerUnit)),
                           static_cast<int>(std::lround(m.physicalOffsetY * pixelsPerUnit)));
        dc.SetUserScale(pixelsPerUnit, pixelsPerUnit);
        // Device units per screen pixel, rounded up: at 0.16 pixels per unit, ceil(6.25) = 7. The
        // result goes to the canvas with the page units.
        const int32_t thinnest = static_cast<int32_t>(std::ceil(1 / pixelsPerUnit));
        platform::WxCanvas canvas(dc, platform::WxCanvas::PageUnits{m_device.dotsPerInch, &m_measurer->Canvas(), thinnest});
        m_pages->DrawPage(canvas, page);
    }
    // The bitmap is unselected from the memory DC before it is returned.
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace view
