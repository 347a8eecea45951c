#include "CairoTextLayout.h"

#include "platform/wx/WxText.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

namespace platform {

CairoTextLayout::~CairoTextLayout()
{
    if (m_layout)
        g_object_unref(m_layout);
}

bool CairoTextLayout::Serves(wxGraphicsContext& gc, const wxFont& font)
{
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    if (!cr || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough())
        return false;
    // wx scales its fonts by the screen's font resolution over 96 dpi.
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen || static_cast<float>(gdk_screen_get_resolution(screen) / 96.0) != 1.0f)
        return false;
    // A layout depends on the linear part of the transformation only.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    return matrix.xx == 1.0 && matrix.yy == 1.0 && matrix.xy == 0.0 && matrix.yx == 0.0;
}

PangoLayout* CairoTextLayout::Prepare(wxGraphicsContext& gc, const wxFont& font, std::string_view text)
{
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    if (cr != m_madeFor) {
        if (m_layout)
            g_object_unref(m_layout);
        // The layout takes its font options from the context as it is now;
        // text is drawn with anti-aliasing on, so the layout is made so.
        const wxAntialiasMode mode = gc.GetAntialiasMode();
        gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
        m_layout = pango_cairo_create_layout(cr);
        gc.SetAntialiasMode(mode);
        m_madeFor = cr;
        m_text.clear();
    }
    // Pango keeps the lines laid out when the description is equal.
    pango_layout_set_font_description(m_layout, font.GetNativeFontInfo()->description);
    if (text != m_text) {
        const wxCharBuffer utf8 = ToWx(text).utf8_str();
        pango_layout_set_text(m_layout, utf8.data(), static_cast<int>(utf8.length()));
        m_text = text;
    }
    return m_layout;
}

int CairoTextLayout::Width(wxGraphicsContext& gc, const wxFont& font, std::string_view text)
{
    if (text.empty())
        return 0;
    int width = 0, height = 0;
    pango_layout_get_pixel_size(Prepare(gc, font, text), &width, &height);
    return width;
}

void CairoTextLayout::Draw(wxGraphicsContext& gc, const wxFont& font, std::string_view text, int x, int y,
                           const wxColour& colour)
{
    if (text.empty())
        return;
    PangoLayout* layout = Prepare(gc, font, text);
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

} // namespace platform
