#include "PrintTextMeasurer.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace platform {
namespace {

// A PDF surface's units are points.
constexpr double kPdfUnitsPerInch = 72;

} // namespace

PrintTextMeasurer::PrintTextMeasurer(int32_t dotsPerInch)
    // No write function: the surface only lends its font metrics.
    : m_surface(cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1)), m_cr(cairo_create(m_surface)),
      m_dc(std::make_unique<CairoPageDc>(m_cr, kPdfUnitsPerInch, dotsPerInch)),
      m_canvas(std::make_unique<WxCanvas>(m_dc->Dc(), WxCanvas::PageUnits{dotsPerInch}))
{
    m_canvas->SetMeasureCache(&m_measures);
}

PrintTextMeasurer::~PrintTextMeasurer()
{
    m_canvas.reset();
    m_dc.reset();
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

} // namespace platform
