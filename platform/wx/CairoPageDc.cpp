#include "CairoPageDc.h"

#include "platform/Canvas.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace platform {
namespace {

// A graphics context made from a bare cairo context knows no size, and wx
// clips to that size whenever a clipping region ends: every text drawn
// inside a rectangle would blank the rest of the page. The page is given
// the largest size the canvas draws to.
class PageDcImpl final : public wxGCDCImpl {
public:
    PageDcImpl(wxDC* owner, wxGraphicsContext* context) : wxGCDCImpl(owner, context) {}

    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = kDeviceLimit;
        if (height)
            *height = kDeviceLimit;
    }
};

class PageDc final : public wxDC {
public:
    explicit PageDc(wxGraphicsContext* context) : wxDC(new PageDcImpl(this, context)) {}
};

cairo_t* Scaled(cairo_t* cr, double crUnitsPerInch, int32_t dotsPerInch)
{
    const double scale = crUnitsPerInch / dotsPerInch;
    cairo_scale(cr, scale, scale);
    return cr;
}

} // namespace

CairoPageDc::CairoPageDc(cairo_t* cr, double crUnitsPerInch, int32_t dotsPerInch)
    : CairoPageDc(Scaled(cr, crUnitsPerInch, dotsPerInch))
{
}

CairoPageDc::CairoPageDc(cairo_t* cr)
    : m_dc(std::make_unique<PageDc>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr)))
{
}

CairoPageDc::~CairoPageDc() = default;

} // namespace platform
