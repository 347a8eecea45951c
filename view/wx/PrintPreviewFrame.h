#pragma once
// The print preview: the program's own window showing the pages of a
// printout as they come out of the printer, one at a time, each sheet in
// its own orientation. The pages are laid out with the print job's text
// measurer, so they break where the printed pages break.
//
// While it is open the program's other windows are disabled, as the drawing
// must not change under the pages shown.

#include "view/PrintPages.h"

#include <wx/frame.h>

#include <memory>
#include <string>

class wxButton;
class wxStaticText;
class wxWindowDisabler;

namespace platform {
class PrintTextMeasurer;
}

namespace view {

class PrintPreviewFrame final : public wxFrame {
public:
    // Lays `pages` out for `device` and shows the first page, the whole
    // sheet in view.
    PrintPreviewFrame(wxWindow* parent, std::unique_ptr<PrintPages> pages, const PrintDevice& device);
    ~PrintPreviewFrame() override;

    int32_t PageCount() const { return m_pageCount; }
    int32_t CurrentPage() const { return m_page; }
    // Share of the paper's real size on the screen.
    double Zoom() const;

    void ShowPage(int32_t page);
    void ZoomIn();
    void ZoomOut();
    void ZoomWholePage();

    // `page` drawn as the sheet shows it, `pixelsPerUnit` screen pixels per
    // device unit, the whole sheet with its unprintable edges.
    wxBitmap RenderSheet(int32_t page, double pixelsPerUnit);

private:
    class SheetWindow;

    double WholePageZoom() const;
    void SetZoom(double zoom);
    void UpdateControls();
    void OnKey(wxKeyEvent& event);

    std::unique_ptr<PrintPages> m_pages;
    PrintDevice m_device;
    std::unique_ptr<platform::PrintTextMeasurer> m_measurer;
    std::unique_ptr<wxWindowDisabler> m_disabler;
    int32_t m_pageCount = 1;
    int32_t m_page = 1;
    double m_zoom = 0; // 0: the whole page, whatever the window's size
    SheetWindow* m_sheet = nullptr;
    wxButton* m_previous = nullptr;
    wxButton* m_next = nullptr;
    wxButton* m_zoomIn = nullptr;
    wxButton* m_zoomOut = nullptr;
    wxStaticText* m_pageText = nullptr;
};

} // namespace view
