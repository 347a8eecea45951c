#pragma once
// The canvas over a wxDC: the screen, a memory bitmap, a printer page.
//
// GTK3 draws a wxDC through Cairo with anti-aliasing, which blurs one-pixel
// lines into grey pairs; the canvas turns it off where the DC has a graphics
// context, so lines are as crisp as GDI's. The GDI rules (exclusive right and
// bottom edges, the left-out last pixel of a line, arcs between radials,
// opaque text cells, alignment flags, escapement) are mapped onto wx here,
// once. The canvas leaves its pen, brush, font and text colour on the DC;
// it sets a pen or brush only where the DC's differs from the one wanted,
// as wx builds a new graphics pen or brush for every one set.
//
// A screen canvas measures and draws plain text through kept Pango layouts
// (see CairoTextLayout), so that a text measured and then drawn, or drawn
// again, is laid out once, and clips a text to its box and draws a
// one-pixel line on cairo itself; the pixels and widths are those of wx's
// own calls.
//
// Font heights are pixels of the DC: a character height h becomes a
// fractional point size of h * 72 / the DC's pixels per inch, which wx turns
// back into h pixels on any DC (screen, bitmap or printer).
//
// A printed page is drawn in units of one virtual resolution whatever the
// target (paper, PDF, preview bitmap): such a canvas reports that resolution
// and takes every text measurement from one measuring canvas, so that the
// page breaks of print and preview are the same. On a page of vector output
// (PDF, PostScript) it draws a repeated piece through a cairo recording
// (see CairoPieceRecord), which the output holds once for all pages.

#include "platform/Canvas.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <memory>

class wxGraphicsContext;
typedef struct _cairo cairo_t;

namespace platform {

class CairoTextLayout;
class EllipseSprites;

class WxCanvas final : public Canvas {
public:
    // How a page canvas differs from a screen canvas.
    struct PageUnits {
        int32_t logPixels = 0;        // the resolution reported; 0: the DC's
        WxCanvas* measurer = nullptr; // measures every text; null: this DC
        // The thinnest line or fill drawn, in device units: where the DC is
        // scaled down, thinner ones would vanish between the pixels.
        int32_t thinnest = 1;
    };

    // `dc` must outlive the canvas. Small ellipses are copied from
    // pictures of each (see EllipseSprites), where that draws the same
    // pixels.
    explicit WxCanvas(wxDC& dc);
    // `dc` (in device units of `units.logPixels`) and the measurer must
    // outlive the canvas. Every shape is drawn as a shape: a page may be
    // vector output.
    WxCanvas(wxDC& dc, const PageUnits& units);
    ~WxCanvas() override;

    // Whether small ellipses may be copied rather than drawn.
    bool CopiesSmallEllipses() const { return m_sprites != nullptr; }

    int32_t LogPixelsX() const override;
    int32_t LogPixelsY() const override;

    // `text` (without line breaks) measured in `font` on this DC, or taken
    // from this canvas's measurement cache.
    TextMetrics MeasureIn(const Font& font, std::string_view text);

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
    void DoRepeated(RepeatedPiece& piece, const Rect& box, const std::function<void(Canvas&)>& draw) override;

private:
    void UsePen();
    void UseBrush();
    void UseFont();
    wxFont MakeFont(const Font& font, double charHeight) const;
    // The cairo context of an unscaled screen device drawing with wxCOPY,
    // on which a one-pixel line drawn directly has wx's pixels; null
    // elsewhere.
    cairo_t* DirectContext();
    // The cairo context of a page canvas drawing vector output, where a
    // recording painted on every page is written once; null elsewhere.
    cairo_t* VectorPageContext();
    // The DC's graphics context where texts in the current font go through
    // the kept layout; null where they take wx's own calls.
    wxGraphicsContext* KeptLayoutContext();

    wxDC& m_dc;
    // The device's resolution, asked once: wx finds it through the display
    // on every call, which made each paint wait on the X server.
    const wxSize m_ppi;
    const wxSize m_logPixels;
    WxCanvas* const m_measurer = nullptr;
    const int32_t m_thinnest = 1;
    // The pen and brush this canvas set last, and what they were made for.
    Pen m_penMadeFor;
    wxPen m_pen;
    Brush m_brushMadeFor;
    wxBrush m_brush;
    bool m_fontMade = false;
    Font m_madeFor;
    wxFont m_font;
    // The metrics of m_font on this device, taken once per font: asking
    // Pango for them on every measurement dominated text layout.
    wxFontMetrics m_fontMetrics;
    // Null on a page canvas.
    EllipseSprites* m_sprites = nullptr;
    std::unique_ptr<CairoTextLayout> m_textLayout;
};

} // namespace platform
