#include "CairoTextLayout.h"

#include "platform/wx/WxText.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>

namespace platform {
namespace {

// Long texts are seldom drawn again and their layouts are big.
constexpr std::size_t kLongestKept = 256;
// A text laid out again before this many others were is kept: info box
// lines come back within a few boxes, a piece's number only with the next
// paint of all pieces.
constexpr std::size_t kRemembered = 1024;

void SetText(PangoLayout* layout, std::string_view text)
{
    const wxCharBuffer utf8 = ToWx(text).utf8_str();
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
}

} // namespace

CairoTextLayout::CairoTextLayout(std::size_t mostKept) : m_mostKept(mostKept) {}

CairoTextLayout::~CairoTextLayout()
{
    DropKept();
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

void CairoTextLayout::DropKept()
{
    for (const Kept& kept : m_kept)
        g_object_unref(kept.layout);
    m_kept.clear();
    for (const KeptFont& font : m_fonts)
        pango_font_description_free(font.description);
    m_fonts.clear();
    m_lastFont = 0;
    m_textFont = SIZE_MAX;
    m_seen.clear();
    m_seenOrder.clear();
    m_seenNext = 0;
}

void CairoTextLayout::Remember(std::uint64_t hash)
{
    if (!m_seen.insert(hash).second)
        return;
    if (m_seenOrder.size() < kRemembered) {
        m_seenOrder.push_back(hash);
        return;
    }
    m_seen.erase(m_seenOrder[m_seenNext]);
    m_seenOrder[m_seenNext] = hash;
    m_seenNext = (m_seenNext + 1) % kRemembered;
}

std::size_t CairoTextLayout::FontIndex(const PangoFontDescription* description)
{
    // Equal descriptions are what Pango keeps a layout's lines for.
    if (m_lastFont < m_fonts.size() && pango_font_description_equal(m_fonts[m_lastFont].description, description))
        return m_lastFont;
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const KeptFont& font) {
        return pango_font_description_equal(font.description, description);
    });
    if (found != m_fonts.end())
        return m_lastFont = static_cast<std::size_t>(found - m_fonts.begin());
    if (m_fonts.size() == kMostFonts)
        DropKept();
    m_fonts.push_back(KeptFont{pango_font_description_copy(description), {}});
    return m_lastFont = m_fonts.size() - 1;
}

PangoLayout* CairoTextLayout::Keep(std::size_t font, std::string_view text)
{
    PangoLayout* layout = nullptr;
    if (m_kept.size() < m_mostKept) {
        // Kept layouts share the scratch layout's Pango context, made for
        // the same cairo context.
        layout = pango_layout_new(pango_layout_get_context(m_layout));
        m_kept.push_front(Kept{font, std::string(text), layout});
    } else {
        Kept& oldest = m_kept.back();
        m_fonts[oldest.font].texts.erase(oldest.text);
        oldest.font = font;
        oldest.text = text;
        layout = oldest.layout;
        m_kept.splice(m_kept.begin(), m_kept, std::prev(m_kept.end()));
    }
    m_fonts[font].texts.emplace(std::string(text), m_kept.begin());
    pango_layout_set_font_description(layout, m_fonts[font].description);
    SetText(layout, text);
    return layout;
}

PangoLayout* CairoTextLayout::Prepare(wxGraphicsContext& gc, const wxFont& font, std::string_view text)
{
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    if (cr != m_madeFor) {
        DropKept();
        if (m_layout)
            g_object_unref(m_layout);
        // The layout takes its font options from the context as it is now;
        // text is drawn with anti-aliasing on, so the layout is made so.
        const wxAntialiasMode mode = gc.GetAntialiasMode();
        gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
        m_layout = pango_cairo_create_layout(cr);
        gc.SetAntialiasMode(mode);
        m_madeFor = cr;
    }
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    const std::size_t fontIndex = FontIndex(description);
    KeptFont& keptFont = m_fonts[fontIndex];
    if (const auto kept = keptFont.texts.find(text); kept != keptFont.texts.end()) {
        m_kept.splice(m_kept.begin(), m_kept, kept->second);
        return kept->second->layout;
    }
    if (fontIndex == m_textFont && text == m_text)
        return m_layout;

    // Two texts of one hash only cost the second a kept layout.
    const std::uint64_t hash = TextHash{}(text) ^ (fontIndex * 0x9E3779B97F4A7C15ull);
    if (m_seen.contains(hash) && text.size() <= kLongestKept && m_mostKept > 0)
        return Keep(fontIndex, text);
    Remember(hash);
    if (fontIndex != m_textFont) {
        pango_layout_set_font_description(m_layout, keptFont.description);
        m_textFont = fontIndex;
    }
    SetText(m_layout, text);
    m_text = text;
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
