#pragma once
// A wx device context over a cairo context, scaled so that one unit is one
// dot of a printout's virtual resolution: the same drawing code then fills a
// PDF page, a printer's page and the text measurer alike.

#include <wx/dc.h>

#include <cstdint>
#include <memory>

typedef struct _cairo cairo_t;

namespace platform {

class CairoPageDc {
public:
    // `cr` counts `crUnitsPerInch` units to the inch (72 on a PDF surface)
    // and must outlive this object; its current transformation is scaled.
    CairoPageDc(cairo_t* cr, double crUnitsPerInch, int32_t dotsPerInch);
    // Over `cr` in its current units.
    explicit CairoPageDc(cairo_t* cr);
    ~CairoPageDc();
    CairoPageDc(const CairoPageDc&) = delete;
    CairoPageDc& operator=(const CairoPageDc&) = delete;

    wxDC& Dc() { return *m_dc; }

private:
    std::unique_ptr<wxDC> m_dc;
};

} // namespace platform
