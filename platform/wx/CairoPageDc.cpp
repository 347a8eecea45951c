#include "CairoPageDc.h"

#include <cairo.h>
#include <wx/graphics.h>

namespace platform {
namespace {

wxGraphicsContext* ScaledContext(cairo_t* cr, double crUnitsPerInch, int32_t dotsPerInch)
{
    const double scale = crUnitsPerInch / dotsPerInch;
    cairo_scale(cr, scale, scale);
    return wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
}

} // namespace

CairoPageDc::CairoPageDc(cairo_t* cr, double crUnitsPerInch, int32_t dotsPerInch)
    : m_dc(ScaledContext(cr, crUnitsPerInch, dotsPerInch))
{
}

} // namespace platform
