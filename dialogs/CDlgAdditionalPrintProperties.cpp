/*
 * Lets the user place the area the drawing prints in on a fixed 400 by 400 pixel preview of the
 * printer's page. The geometry object is built from the device's page metrics in the drawing's
 * orientation. It converts between preview pixels and device units and supplies the page, margins,
 * footer rows and largest area. Every edit goes through SetArea, which keeps the preview rectangle
 * and its device-unit copy in step; the mouse handlers feed hit tests, moves and handle drags from
 * the geometry into it. ResetArea writes to the document at once, while OK stores the edited area
 * without a page width.
 */
#include "CDlgAdditionalPrintProperties.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/CanvasScope.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"
#include "view/PrintDrawingSheet.h"
#include "view/ScaleText.h"

#include <wx/dcbuffer.h>

using platform::Point;
using platform::Rect;
using platform::Rgb;
using view::DrawingAreaGeometry;

namespace {

// The preview has a fixed size in pixels: the document keeps the page width
// in these pixels, so a theme or font change must not reset the user's area.
constexpr Rect kPreviewFrame{0, 0, 400, 400};
constexpr platform::Color kBlack = Rgb(0, 0, 0);

// Opposite corners share one diagonal cursor and opposite sides share one straight cursor; kNone
// falls through to the arrow.
wxStockCursor HandleCursor(DrawingAreaGeometry::DragState state)
{
    switch (state) {
    case DrawingAreaGeometry::kTopLeft:
    case DrawingAreaGeometry::kBottomRight: return wxCURSOR_SIZENWSE;
    case DrawingAreaGeometry::kTop:
    case DrawingAreaGeometry::kBottom: return wxCURSOR_SIZENS;
    case DrawingAreaGeometry::kTopRight:
    case DrawingAreaGeometry::kBottomLeft: return wxCURSOR_SIZENESW;
    case DrawingAreaGeometry::kRight:
    case DrawingAreaGeometry::kLeft: return wxCURSOR_SIZEWE;
    case DrawingAreaGeometry::kMove: return wxCURSOR_SIZING;
    case DrawingAreaGeometry::kNone: break;
    }
    return wxCURSOR_ARROW;
}

Point PointerOf(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

} // namespace

// The geometry and the units per millimetre read the device's metrics with the same orientation
// flag, so the preview and the printed scale refer to one page.
CDlgAdditionalPrintProperties::CDlgAdditionalPrintProperties(wxWindow* parent, CBrenvikCADDoc& doc,
                                                             const view::PrintDevice& device)
    : m_doc(doc), m_preview(nullptr), m_geometry(device.Metrics(doc.m_nDrawingOrientation != 0), kPreviewFrame),
      m_logo(view::PrintLogo::FromProgramFolder()),
      m_unitsPerMm(device.Metrics(doc.m_nDrawingOrientation != 0).UnitsPerMmX())
{
    LoadDialogResource(this, parent, IDD_DRAWING_AREA);
    ccTranslateDialog(this);
    m_preview = DialogControl<wxWindow>(this, IDC_DRAWING_AREA_PREVIEW);
    // Minimum, maximum and current size are all pinned to the frame, so dialog layout cannot
    // change the pixel grid the stored area depends on.
    const wxSize frame(kPreviewFrame.Width(), kPreviewFrame.Height());
    m_preview->SetMinSize(frame);
    m_preview->SetMaxSize(frame);
    m_preview->SetSize(frame);
    // Required by the buffered paint in OnPaint, which clears and draws every pixel itself.
    m_preview->SetBackgroundStyle(wxBG_STYLE_PAINT);

    // A document without an area gets the largest one, which is stored immediately.
    if (m_doc.m_DrawingArea.IsEmpty()) {
        ResetArea();
    } else {
        // Setting m_deviceArea directly, rather than through SetArea, skips converting the preview
        // rectangle back to device units.
        m_area = m_geometry.ToPreview(m_doc.m_DrawingArea);
        m_deviceArea = m_doc.m_DrawingArea;
        // An area saved for another page width is replaced by the largest one, which is stored
        // with the current width.
        if (m_doc.m_nPageWidth != m_geometry.PageWidth())
            ResetArea();
    }

    Bind(wxEVT_BUTTON, &CDlgAdditionalPrintProperties::OnDefault, this, IDC_DRAWING_AREA_DEFAULT);
    Bind(wxEVT_BUTTON, &CDlgAdditionalPrintProperties::OnOK, this, wxID_OK);
    m_preview->Bind(wxEVT_PAINT, &CDlgAdditionalPrintProperties::OnPaint, this);
    m_preview->Bind(wxEVT_LEFT_DOWN, &CDlgAdditionalPrintProperties::OnLeftDown, this);
    m_preview->Bind(wxEVT_LEFT_UP, &CDlgAdditionalPrintProperties::OnLeftUp, this);
    m_preview->Bind(wxEVT_MOTION, &CDlgAdditionalPrintProperties::OnMouseMove, this);
    m_preview->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDlgAdditionalPrintProperties::OnCaptureLost, this);
}

void CDlgAdditionalPrintProperties::SetArea(const Rect& preview)
{
    m_area = preview;
    m_deviceArea = m_geometry.ToDevice(preview);
    m_preview->Refresh(false);
}

void CDlgAdditionalPrintProperties::StoreArea(bool withPageWidth)
{
    // Only ResetArea passes the page width; OK passes none.
    m_doc.SetDrawingArea(m_deviceArea, withPageWidth ? std::optional<int32_t>(m_geometry.PageWidth()) : std::nullopt);
}

// The largest area, stored at once with the page width it refers to.
void CDlgAdditionalPrintProperties::ResetArea()
{
    SetArea(m_geometry.LargestArea());
    StoreArea(true);
}

void CDlgAdditionalPrintProperties::OnDefault(wxCommandEvent&)
{
    // Unlike ResetArea, this changes only the dialog's copy; the document receives it on OK.
    SetArea(m_geometry.LargestArea());
}

void CDlgAdditionalPrintProperties::OnOK(wxCommandEvent&)
{
    StoreArea(false);
    EndModal(wxID_OK);
}

// The mouse is held while dragging, so a release outside the dialog ends
// the drag.
void CDlgAdditionalPrintProperties::OnLeftDown(wxMouseEvent& event)
{
    // For a move, the pointer's offset from the area's top left is kept. Example: with the area at
    // (50, 60), a press at (70, 90) gives a grab of (20, 30). A later pointer at (100, 100) then
    // asks MoveArea for a top left of (80, 70).
    const Point p = PointerOf(event);
    m_drag = DrawingAreaGeometry::HitTest(m_area, p);
    if (m_drag == DrawingAreaGeometry::kMove)
        m_grab = {p.x - m_area.left, p.y - m_area.top};
    // The mouse is captured only when something was hit and the capture is not already held.
    if (m_drag != DrawingAreaGeometry::kNone && !m_preview->HasCapture())
        m_preview->CaptureMouse();
    event.Skip();
}

void CDlgAdditionalPrintProperties::OnLeftUp(wxMouseEvent& event)
{
    // Any release ends the drag, whether or not one was running.
    m_drag = DrawingAreaGeometry::kNone;
    if (m_preview->HasCapture())
        m_preview->ReleaseMouse();
    event.Skip();
}

void CDlgAdditionalPrintProperties::OnCaptureLost(wxMouseCaptureLostEvent&) { m_drag = DrawingAreaGeometry::kNone; }

void CDlgAdditionalPrintProperties::OnMouseMove(wxMouseEvent& event)
{
    const Point p = PointerOf(event);
    // During a drag, the cursor keeps the dragged handle's shape even when the pointer leaves the
    // handle.
    const DrawingAreaGeometry::DragState shown =
        m_drag != DrawingAreaGeometry::kNone ? m_drag : DrawingAreaGeometry::HitTest(m_area, p);
    m_preview->SetCursor(wxCursor(HandleCursor(shown)));
    // Both moves and handle drags are bounded by the largest area.
    if (m_drag == DrawingAreaGeometry::kMove)
        SetArea(DrawingAreaGeometry::MoveArea(m_area, {p.x - m_grab.x, p.y - m_grab.y}, m_geometry.LargestArea()));
    else if (m_drag != DrawingAreaGeometry::kNone)
        SetArea(DrawingAreaGeometry::DragHandle(m_area, m_drag, p, m_geometry.LargestArea()));
    event.Skip();
}

void CDlgAdditionalPrintProperties::OnPaint(wxPaintEvent&)
{
    // Buffered drawing that relies on the paint background style set on the preview in the
    // constructor.
    wxAutoBufferedPaintDC dc(m_preview);
    dc.SetBackground(m_preview->GetBackgroundColour());
    dc.Clear();
    platform::WxCanvas canvas(dc);
    PaintPreview(canvas);
}

void CDlgAdditionalPrintProperties::PaintPreview(platform::Canvas& canvas)
{
    // Drawing order matters: page, then drawing, then the green outline and the red handles on
    // top. Each handle is a 4 by 4 square centred on its point.
    canvas.FillRect(m_geometry.Page(), platform::SolidBrush(Rgb(255, 255, 255)));
    DrawPreview(canvas);
    canvas.Draw3dRect(m_area, Rgb(0, 255, 0), Rgb(0, 255, 0));
    for (const Point& handle : DrawingAreaGeometry::HandlePoints(m_area))
        canvas.FillRect({handle.x - 2, handle.y - 2, handle.x + 2, handle.y + 2}, platform::SolidBrush(Rgb(255, 0, 0)));
}

// Margins, the drawing as it would print (without free texts and info
// boxes), its scale and the footer's grid.
void CDlgAdditionalPrintProperties::DrawPreview(platform::Canvas& canvas)
{
    const Rect& margin = m_geometry.Margin();
    canvas.FrameRect(margin, platform::SolidBrush(kBlack));
    canvas.FrameRect(m_geometry.Body(), platform::SolidBrush(kBlack));
    // The drawing at the scale the sheet prints at, shrunk to the preview.
    if (const auto denominator = view::PrintDrawingSheet::PrintedScale(m_doc, m_deviceArea, m_unitsPerMm)) {
        // The scale comes from the device-unit area, so it matches the printout. The drawing
        // itself is placed in the preview rectangle.
        view::PrintDrawingSheet::Draw(canvas, m_doc, m_area, m_unitsPerMm / m_geometry.Factor(), *denominator,
                                      view::PrintDrawingSheet::Layers::WithoutTextsAndInfoBoxes);
        // The scale label sits 20 pixels above the margin. Without a scale, neither the label nor
        // the drawing is drawn, while the footer always is.
        canvas.TextOut(margin.left, margin.top - 20, ScaleText(ccGetLngText("LID_TXT_SCALE"), *denominator));
    }
    DrawFooter(canvas);
}

// The footer's grid without its texts (three rows on the left, four on the
// right third) and the logo below them on the right.
void CDlgAdditionalPrintProperties::DrawFooter(platform::Canvas& canvas)
{
    const Rect& margin = m_geometry.Margin();
    const int32_t top = m_geometry.Body().bottom;
    const int32_t row = m_geometry.FooterRow();
    // Splits off the right third: margins at 20 and 380 give a width of 360, a third of 120 and a
    // split at 260.
    const int32_t split = margin.right - (margin.right - margin.left) / 3;
    const platform::PenScope pen(canvas, platform::Pen{1, kBlack});
    for (int i = 1; i <= 3; ++i) {
        canvas.MoveTo(margin.left, top + i * row);
        canvas.LineTo(split, top + i * row);
    }
    // Vertical divider from the footer's top down to the bottom margin.
    canvas.MoveTo(split, top);
    canvas.LineTo(split, margin.bottom);
    for (int i = 1; i <= 4; ++i) {
        canvas.MoveTo(split, top + i * row);
        canvas.LineTo(margin.right, top + i * row);
    }
    // The logo takes the right half of the right third, below the fourth row: with a split at 260
    // and a right margin at 380 it spans x 320 to 380.
    m_logo.DrawInto(canvas, {split + (margin.right - split) / 2, top + 4 * row, margin.right, margin.bottom});
}

bool RunDrawingAreaDialog(wxWindow* parent, CBrenvikCADDoc& doc, const view::PrintDevice& device)
{
    CDlgAdditionalPrintProperties dialog(parent, doc, device);
    // Only OK gives true; any other way of closing returns false.
    return dialog.ShowModal() == wxID_OK;
}
