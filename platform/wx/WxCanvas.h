#pragma once
// The canvas over a wxDC: the screen, a memory bitmap, a printer page.
//
// GTK3 draws a wxDC through Cairo with anti-aliasing, which blurs one-pixel
// lines into grey pairs; the canvas turns it off where the DC has a graphics
// context, so lines are as crisp as GDI's. The GDI rules (exclusive right and
// bottom edges, the left-out last pixel of a line, arcs between radials,
// opaque text cells, alignment flags, escapement) are mapped onto wx here,
// once. The canvas leaves its pen, brush, font and text colour on the DC.
//
// Font heights are pixels of the DC: a character height h becomes a
// fractional point size of h * 72 / the DC's pixels per inch, which wx turns
// back into h pixels on any DC (screen, bitmap or printer).

#include "platform/Canvas.h"

#include <wx/dc.h>
#include <wx/font.h>

namespace platform {

class WxCanvas final : public Canvas {
public:
    // `dc` must outlive the canvas.
    explicit WxCanvas(wxDC& dc);

    int32_t LogPixelsX() const override;
    int32_t LogPixelsY() const override;

protected:
    void DoLine(Point from, Point to) override;
    void DoPolyline(std::span<const Point> points) override;
    void DoArc(const Rect& box, Point start, Point end) override;
    void DoRectangle(const Rect& rect) override;
    void DoEllipse(const Rect& rect) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoFillRect(const Rect& rect, Color color) override;
    void DoFocusRect(const Rect& rect) override;
    void DoText(const TextRun& run) override;
    TextMetrics DoMeasureText(std::string_view text) override;

private:
    void UsePen();
    void UseBrush();
    void UseFont();
    wxFont MakeFont(const Font& font, double charHeight) const;

    wxDC& m_dc;
    // The device's resolution, asked once: wx finds it through the display
    // on every call, which made each paint wait on the X server.
    const wxSize m_ppi;
    bool m_fontMade = false;
    Font m_madeFor;
    wxFont m_font;
    // The metrics of m_font on this device, taken once per font: asking
    // Pango for them on every measurement dominated text layout.
    wxFontMetrics m_fontMetrics;
};

} // namespace platform
