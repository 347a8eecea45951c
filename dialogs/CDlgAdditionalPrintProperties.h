#pragma once
// The drawing area on the page (dialog resource 335): the printer's page in
// the drawing's orientation, scaled into a preview with its margins, footer
// grid and the drawing at the scale it would print; the user places the
// rectangle the drawing prints in by its eight handles, by moving it, or
// goes back to the largest area. The document's area is reset to the
// largest one when it has none or refers to another page width (another
// printer, paper or orientation); OK stores the edited area.

#include "view/DrawingAreaGeometry.h"
#include "view/PrintLogo.h"
#include "view/PrintPages.h"

#include "platform/Rect.h"

#include <wx/dialog.h>

class CBrenvikCADDoc;
class wxMouseEvent;
class wxMouseCaptureLostEvent;
class wxPaintEvent;

namespace platform {
class Canvas;
}

class CDlgAdditionalPrintProperties : public wxDialog {
public:
    CDlgAdditionalPrintProperties(wxWindow* parent, CBrenvikCADDoc& doc, const view::PrintDevice& device);

    // The area being edited, in pixels of the preview control.
    const platform::Rect& DrawingArea() const { return m_area; }
    const view::DrawingAreaGeometry& Geometry() const { return m_geometry; }
    // The preview in its own pixels: the white page, margins, drawing and
    // footer, then the area's outline and its eight handles.
    void PaintPreview(platform::Canvas& canvas);

private:
    // The edited area, in preview pixels and as it would be stored.
    void SetArea(const platform::Rect& preview);
    void StoreArea(bool withPageWidth);
    void ResetArea();
    void OnDefault(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void DrawPreview(platform::Canvas& canvas);
    void DrawFooter(platform::Canvas& canvas);

    CBrenvikCADDoc& m_doc;
    wxWindow* m_preview;
    view::DrawingAreaGeometry m_geometry;
    const view::PrintLogo m_logo;
    platform::Rect m_area;
    // The area that prints, in device units: the document's until the user
    // changes it, so an untouched area keeps its exact place and scale.
    platform::Rect m_deviceArea;
    double m_unitsPerMm; // the printed page's device units per millimetre
    view::DrawingAreaGeometry::DragState m_drag = view::DrawingAreaGeometry::kNone;
    platform::Point m_grab;  // pointer minus the area's top left when a move starts
};

// Shows the dialog for the document before a printout with the drawing
// sheet; true when the user confirmed with OK (the area may have been reset
// either way).
bool RunDrawingAreaDialog(wxWindow* parent, CBrenvikCADDoc& doc, const view::PrintDevice& device);
