#pragma once
// The one place printed texts are measured, for the print job and the
// preview alike, so that both break lines and pages at the same places.
// Texts are measured as a PDF lays them out (outline metrics, no hinting):
// a screen bitmap or a printer's raster would measure the same text a few
// per cent wider or narrower. Every measurement is kept for the life of the
// measurer: a printout measures the same texts when it lays its pages out
// and again when it draws each of them (the preview at every page shown).

#include "platform/wx/CairoPageDc.h"
#include "platform/wx/WxCanvas.h"

#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class PrintTextMeasurer {
public:
    explicit PrintTextMeasurer(int32_t dotsPerInch);
    ~PrintTextMeasurer();
    PrintTextMeasurer(const PrintTextMeasurer&) = delete;
    PrintTextMeasurer& operator=(const PrintTextMeasurer&) = delete;

    // A canvas at `dotsPerInch` that draws nowhere; hand it to the page
    // canvases as their measurer.
    WxCanvas& Canvas() { return *m_canvas; }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    std::unique_ptr<CairoPageDc> m_dc;
    TextMeasureCache m_measures;
    std::unique_ptr<WxCanvas> m_canvas;
};

} // namespace platform
