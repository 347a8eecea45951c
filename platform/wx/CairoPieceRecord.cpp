#include "CairoPieceRecord.h"

#include "platform/wx/CairoPageDc.h"

#include <cairo.h>

#include <memory>

namespace platform {

CairoPieceRecord::CairoPieceRecord(const cairo_matrix_t& mapping, const std::function<void(wxDC&)>& draw)
    : m_surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr))
{
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(m_surface), cairo_destroy);
    // Drawn in the page's own units and mapping, the recording holds the
    // device coordinates the page would: placed without a transformation,
    // the output's numbers are those of the calls drawn on the page.
    cairo_set_matrix(cr.get(), &mapping);
    try {
        CairoPageDc dc(cr.get());
        draw(dc.Dc());
    } catch (...) {
        cairo_surface_destroy(m_surface);
        throw;
    }
}

CairoPieceRecord::~CairoPieceRecord() { cairo_surface_destroy(m_surface); }

void CairoPieceRecord::PaintOn(cairo_t* cr) const
{
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform
