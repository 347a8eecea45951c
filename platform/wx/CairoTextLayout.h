#pragma once
// One Pango layout kept for a device's cairo context, through which a
// screen canvas measures and draws its texts.
//
// wx makes a new layout for every measurement and every drawing of a text,
// so a label measured and then drawn was laid out twice, and most of a big
// drawing's first paint went into that. Here a text measured and then drawn
// in the same font is laid out once.
//
// Width and Draw give exactly what wxDC::GetTextExtent and
// wxGraphicsContext::DrawText give on the same context: the wxFont's own
// Pango description, the same text, a layout made on the same context with
// text anti-aliasing as DrawText has it, the same colour and position.
// That holds only where Serves says so; elsewhere the caller uses wx.

#include <wx/colour.h>
#include <wx/font.h>

#include <string>
#include <string_view>

class wxGraphicsContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace platform {

class CairoTextLayout {
public:
    CairoTextLayout() = default;
    ~CairoTextLayout();
    CairoTextLayout(const CairoTextLayout&) = delete;
    CairoTextLayout& operator=(const CairoTextLayout&) = delete;

    // Whether texts in `font` on `gc` may go through the kept layout: not
    // where wx would scale the font (a system font scaling), add attributes
    // (underline, strike-through) or lay out for a scaled or turned context.
    static bool Serves(wxGraphicsContext& gc, const wxFont& font);

    // What GetTextExtent(text).x gives for the program text `text` on a DC
    // drawing through `gc` in `font`.
    int Width(wxGraphicsContext& gc, const wxFont& font, std::string_view text);
    // Draws what gc.DrawText(text, x, y) draws with `font` in `colour`, with
    // the context's anti-aliasing on as for text.
    void Draw(wxGraphicsContext& gc, const wxFont& font, std::string_view text, int x, int y, const wxColour& colour);

private:
    // The layout holding `text` in `font`, made for gc's cairo context.
    PangoLayout* Prepare(wxGraphicsContext& gc, const wxFont& font, std::string_view text);

    PangoLayout* m_layout = nullptr;
    cairo_t* m_madeFor = nullptr;
    // The program text the layout holds: setting a text lays it out anew.
    std::string m_text;
};

} // namespace platform
