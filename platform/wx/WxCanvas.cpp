#include "WxCanvas.h"

#include "platform/wx/CairoPieceRecord.h"
#include "platform/wx/CairoTextLayout.h"
#include "platform/wx/EllipseSprites.h"
#include "platform/wx/WxText.h"

#include <cairo.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Beyond this a font would only exhaust the font engine; GDI caps heights too.
constexpr double kLargestCharHeight = 16384;

wxColour ToColour(Color color) { return wxColour(color.red, color.green, color.blue); }

// GDI leaves out the last pixel of a line, wx draws it: the end pixel one
// step back along the line's major axis.
Point PixelBeforeEnd(Point from, Point to)
{
    const int64_t dx = static_cast<int64_t>(to.x) - from.x, dy = static_cast<int64_t>(to.y) - from.y;
    const int64_t major = std::max(std::llabs(dx), std::llabs(dy));
    if (major == 0)
        return to;
    const double f = static_cast<double>(major - 1) / static_cast<double>(major);
    return Point{static_cast<int32_t>(from.x + std::lround(dx * f)), static_cast<int32_t>(from.y + std::lround(dy * f))};
}

std::vector<wxPoint> ToWxPoints(std::span<const Point> points)
{
    std::vector<wxPoint> result;
    result.reserve(points.size());
    for (const Point& p : points)
        result.emplace_back(p.x, p.y);
    return result;
}

} // namespace

WxCanvas::WxCanvas(wxDC& dc) : WxCanvas(dc, PageUnits{})
{
    m_sprites = &EllipseSprites::OfThisThread();
    m_textLayout = std::make_unique<CairoTextLayout>();
}

WxCanvas::WxCanvas(wxDC& dc, const PageUnits& units)
    : m_dc(dc), m_ppi(dc.GetPPI()),
      m_logPixels(units.logPixels > 0 ? wxSize(units.logPixels, units.logPixels) : m_ppi),
      m_measurer(units.measurer), m_thinnest(std::max<int32_t>(1, units.thinnest))
{
    if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

WxCanvas::~WxCanvas() = default;

int32_t WxCanvas::LogPixelsX() const { return m_logPixels.x; }
int32_t WxCanvas::LogPixelsY() const { return m_logPixels.y; }

// Whatever set the DC's pen or brush since (a fill, a focus frame, an
// opaque text cell, a caller), the comparison with the DC's own finds it.
void WxCanvas::UsePen()
{
    const Pen& pen = State().pen;
    if (m_pen.IsOk() && pen == m_penMadeFor && m_dc.GetPen() == m_pen)
        return;
    m_pen = wxPen(ToColour(pen.color), std::max(m_thinnest, pen.width));
    m_penMadeFor = pen;
    m_dc.SetPen(m_pen);
}

void WxCanvas::UseBrush()
{
    const Brush& brush = State().brush;
    if (m_brush.IsOk() && brush == m_brushMadeFor && m_dc.GetBrush() == m_brush)
        return;
    m_brush = brush.style == BrushStyle::Hollow ? *wxTRANSPARENT_BRUSH : wxBrush(ToColour(brush.color));
    m_brushMadeFor = brush;
    m_dc.SetBrush(m_brush);
}

wxFont WxCanvas::MakeFont(const Font& font, double charHeight) const
{
    const int ppi = m_ppi.y > 0 ? m_ppi.y : 96;
    wxFontInfo info(std::clamp(charHeight, 1.0, kLargestCharHeight) * 72.0 / ppi);
    info.FaceName(ToWx(font.face)).Italic(font.italic).Underlined(font.underline).Strikethrough(font.strikeOut);
    wxFont result(info);
    result.SetNumericWeight(std::clamp<int32_t>(font.weight, 1, 1000));
    return result;
}

void WxCanvas::UseFont()
{
    const Font& font = State().font;
    if (!m_fontMade || m_madeFor != font) {
        if (font.height > 0) {
            // A cell height: measure the cell of a font of that character
            // height and scale down by it.
            m_font = MakeFont(font, font.height);
            m_dc.SetFont(m_font);
            const int cell = m_dc.GetFontMetrics().height;
            m_font = MakeFont(font, cell > 0 ? static_cast<double>(font.height) * font.height / cell : font.height);
        } else {
            m_font = MakeFont(font, font.height < 0 ? -static_cast<double>(font.height) : kDefaultFontCharHeight);
        }
        m_madeFor = font;
        m_fontMade = true;
        m_dc.SetFont(m_font);
        m_fontMetrics = m_dc.GetFontMetrics();
    }
    // Only this canvas sets fonts on the device, so it still holds m_font.
}

void WxCanvas::DoLine(Point from, Point to)
{
    UsePen();
    if (State().pen.width > 1) {
        m_dc.DrawLine(from.x, from.y, to.x, to.y);
        return;
    }
    const Point end = PixelBeforeEnd(from, to);
    cairo_t* cr = DirectContext();
    if (!cr) {
        if (end == from)
            m_dc.DrawPoint(from.x, from.y);
        else
            m_dc.DrawLine(from.x, from.y, end.x, end.y);
        return;
    }
    // wx draws a point as one pixel filled with a brush of the pen's colour
    // and no pen, setting four graphics pens and brushes to do so, and a
    // line through a path object made on a surface of its own. The same
    // fill and stroke go to cairo directly.
    const wxColour colour = m_dc.GetPen().GetColour();
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    if (end == from) {
        cairo_rectangle(cr, from.x, from.y, 1, 1);
        cairo_fill(cr);
        return;
    }
    // wx's one-pixel pen: round caps and joins, no dashes, through the
    // pixels' centres.
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cr, end.x + 0.5, end.y + 0.5);
    cairo_stroke(cr);
}

cairo_t* WxCanvas::DirectContext()
{
    wxGraphicsContext* gc = m_sprites ? m_dc.GetGraphicsContext() : nullptr;
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    double userX = 0, userY = 0, logicalX = 0, logicalY = 0;
    m_dc.GetUserScale(&userX, &userY);
    m_dc.GetLogicalScale(&logicalX, &logicalY);
    if (!cr || m_dc.GetLogicalFunction() != wxCOPY || userX * logicalX != 1 || userY * logicalY != 1)
        return nullptr;
    return cr;
}

cairo_t* WxCanvas::VectorPageContext()
{
    wxGraphicsContext* gc = m_sprites ? nullptr : m_dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return nullptr;
    switch (cairo_surface_get_type(cairo_get_target(cr))) {
    case CAIRO_SURFACE_TYPE_PDF:
    case CAIRO_SURFACE_TYPE_PS:
        return cr;
    default:
        return nullptr;
    }
}

void WxCanvas::DoRepeated(RepeatedPiece& piece, const Rect& box, const std::function<void(Canvas&)>& draw)
{
    cairo_t* cr = VectorPageContext();
    if (!cr) {
        draw(*this);
        return;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const RepeatedPiece::Mapping mapping{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    auto* record = dynamic_cast<CairoPieceRecord*>(piece.Find(box, mapping));
    if (!record) {
        const PageUnits units{m_logPixels.y, m_measurer, m_thinnest};
        auto made = std::make_unique<CairoPieceRecord>(m, [&](wxDC& dc) {
            WxCanvas canvas(dc, units);
            draw(canvas);
        });
        record = made.get();
        piece.Keep(box, mapping, std::move(made));
    }
    record->PaintOn(cr);
}

void WxCanvas::DoPolyline(std::span<const Point> points)
{
    UsePen();
    std::vector<wxPoint> wxPoints = ToWxPoints(points);
    if (State().pen.width <= 1) {
        const Point end = PixelBeforeEnd(points[points.size() - 2], points.back());
        wxPoints.back() = wxPoint(end.x, end.y);
    }
    m_dc.DrawLines(static_cast<int>(wxPoints.size()), wxPoints.data());
}

void WxCanvas::DoArc(const Rect& box, Point start, Point end)
{
    UsePen();
    // wx fills the pie of an arc with the brush; GDI's Arc draws the line only.
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const ArcAngles angles = ArcRadialAngles(box, start, end);
    // wx's outline covers width + 1 pixels; GDI's box leaves out its right
    // and bottom edges.
    m_dc.DrawEllipticArc(box.left, box.top, box.Width() - 1, box.Height() - 1, angles.start, angles.end);
}

void WxCanvas::DoRectangle(const Rect& rect)
{
    UsePen();
    UseBrush();
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxCanvas::DoEllipse(const Rect& rect)
{
    UsePen();
    UseBrush();
    const int width = rect.Width() - 1, height = rect.Height() - 1;
    if (!m_sprites || !m_sprites->Draw(m_dc, rect.left, rect.top, width, height))
        m_dc.DrawEllipse(rect.left, rect.top, width, height);
}

void WxCanvas::DoPolygon(std::span<const Point> points)
{
    UsePen();
    UseBrush();
    const std::vector<wxPoint> wxPoints = ToWxPoints(points);
    m_dc.DrawPolygon(static_cast<int>(wxPoints.size()), wxPoints.data(), 0, 0, wxODDEVEN_RULE);
}

void WxCanvas::DoFillRect(const Rect& rect, Color color)
{
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToColour(color)));
    m_dc.DrawRectangle(rect.left, rect.top, std::max(m_thinnest, rect.Width()), std::max(m_thinnest, rect.Height()));
}

void WxCanvas::DoFocusRect(const Rect& rect)
{
    m_dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxCanvas::DoText(const TextRun& run)
{
    UseFont();
    wxGraphicsContext* gc = m_dc.GetGraphicsContext();
    // wx's clipper ends by resetting the context's clip and making graphics
    // pens and brushes anew for the DC's; a screen canvas saves the
    // context's clip and restores it, which leaves the same state.
    auto* clipped = run.clipped && m_textLayout && gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    std::optional<wxDCClipper> clipper;
    if (clipped) {
        cairo_save(clipped);
        cairo_rectangle(clipped, run.clip.left, run.clip.top, run.clip.Width(), run.clip.Height());
        cairo_clip(clipped);
    } else if (run.clipped) {
        clipper.emplace(m_dc, run.clip.left, run.clip.top, run.clip.Width(), run.clip.Height());
    }

    const int x = static_cast<int>(std::lround(run.left));
    const int y = static_cast<int>(std::lround(run.top));
    const bool turned = run.escapement % 3600 != 0;
    if (State().bkMode == BkMode::Opaque) {
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(ToColour(State().bkColor)));
        if (!turned) {
            m_dc.DrawRectangle(x, y, run.metrics.width, run.metrics.height);
        } else {
            std::vector<wxPoint> cell;
            for (const auto& c : run.Corners())
                cell.emplace_back(static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)));
            m_dc.DrawPolygon(static_cast<int>(cell.size()), cell.data());
        }
    }
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // wx makes a new graphics font for every colour set, even an equal one.
    const wxColour ink = ToColour(State().textColor);
    if (m_dc.GetTextForeground() != ink)
        m_dc.SetTextForeground(ink);
    // Glyphs keep their smoothing: without it Cairo renders them in
    // monochrome and jams the letters of turned text together.
    if (gc)
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    if (turned)
        m_dc.DrawRotatedText(ToWx(run.text), x, y, run.escapement / 10.0);
    else if (wxGraphicsContext* kept = KeptLayoutContext())
        m_textLayout->Draw(*kept, m_font, run.text, x, y, ink);
    else if (gc)
        // The DC's DrawText draws through the same context and then lays
        // the text out once more to grow its bounding box, which no one
        // here reads: a paint of a big drawing spent a quarter of its time
        // on that.
        gc->DrawText(ToWx(run.text), x, y);
    else
        m_dc.DrawText(ToWx(run.text), x, y);
    if (clipped)
        cairo_restore(clipped);
    if (gc)
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

wxGraphicsContext* WxCanvas::KeptLayoutContext()
{
    wxGraphicsContext* gc = m_textLayout ? m_dc.GetGraphicsContext() : nullptr;
    return gc && CairoTextLayout::Serves(*gc, m_font) ? gc : nullptr;
}

TextMetrics WxCanvas::MeasureIn(const Font& font, std::string_view text)
{
    SelectFont(font);
    // The width through the canvas's measurement cache, when one is set;
    // the cell comes with the font.
    UseFont();
    const Size extent = GetTextExtent(text);
    return TextMetrics{extent.cx, m_fontMetrics.height, m_fontMetrics.ascent};
}

TextMetrics WxCanvas::DoMeasureText(std::string_view text)
{
    if (m_measurer)
        return m_measurer->MeasureIn(State().font, text);
    UseFont();
    int32_t width = 0;
    if (!text.empty()) {
        wxGraphicsContext* kept = KeptLayoutContext();
        width = kept ? m_textLayout->Width(*kept, m_font, text) : m_dc.GetTextExtent(ToWx(text)).x;
    }
    return TextMetrics{width, m_fontMetrics.height, m_fontMetrics.ascent};
}

} // namespace platform
