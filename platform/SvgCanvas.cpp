/*
 * Turns the canvas's drawing calls into SVG elements appended to m_body, widening a running
 * bounding box through Include for each one. Outlines sit on pixel centres via Centre and take
 * their colour and width from the current pen; fills take theirs from the brush. Text gets an
 * optional clipPath group and an opaque background polygon. Document wraps the body in the root
 * element, with a viewBox from the frame set by SetFrame when that is not empty, else from the box
 * rounded out to whole pixels.
 */
#include "SvgCanvas.h"

#include "platform/CodePage.h"
#include "platform/ModelFontMetrics.h"
#include "platform/NumberFormat.h"
#include "platform/Angle.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Shortest fixed-point text: "12", "12.5", "-0.25".
std::string Num(double value)
{
    // %.3f always writes a decimal point, which stops the zero stripping: 100 becomes 100.000,
    // then 100., then 100. A value of -0.0001 becomes -0.000, then -0, and is returned as 0.
    std::string text = FormatText("%.3f", value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string ColorText(Color color) { return FormatText("#%02x%02x%02x", color.red, color.green, color.blue); }

// A program text as XML character data; characters XML 1.0 cannot hold
// become '?'.
std::string XmlText(std::string_view text)
{
    std::u32string escaped;
    // Escaping works on code points and re-encodes to UTF-8 only at the end, so no multi-byte
    // sequence is split.
    for (const char32_t c : DisplayTextToUnicode(text)) {
        switch (c) {
        case U'&': escaped += U"&amp;"; break;
        case U'<': escaped += U"&lt;"; break;
        case U'>': escaped += U"&gt;"; break;
        case U'"': escaped += U"&quot;"; break;
        default:
            // Line breaks and the other control characters below 0x20 become '?' as well; only tab
            // is kept.
            if ((c < 0x20 && c != U'\t') || c == 0xFFFE || c == 0xFFFF)
                escaped += U'?';
            else
                escaped += c;
        }
    }
    return EncodeUtf8(escaped);
}

// Pixel centre of a device coordinate.
double Centre(int32_t v) { return v + 0.5; }

// A pen width of 0 or less is both written and framed as 1.
int32_t PenWidth(const Pen& pen) { return std::max<int32_t>(1, pen.width); }

} // namespace

void SvgCanvas::Include(double left, double top, double right, double bottom, bool stroked)
{
    if (stroked) {
        // A pen 3 wide grows each side by 1.5.
        const double half = PenWidth(State().pen) / 2.0;
        left -= half;
        top -= half;
        right += half;
        bottom += half;
    }
    // The first box sets the extremes outright; taking min and max against the zero start values
    // would pull the frame to the origin.
    if (m_empty) {
        m_minX = left, m_minY = top, m_maxX = right, m_maxY = bottom;
        m_empty = false;
        return;
    }
    m_minX = std::min(m_minX, left);
    m_minY = std::min(m_minY, top);
    m_maxX = std::max(m_maxX, right);
    m_maxY = std::max(m_maxY, bottom);
}

std::string SvgCanvas::StrokeAttributes() const
{
    const Pen& pen = State().pen;
    return " stroke=\"" + ColorText(pen.color) + "\" stroke-width=\"" + Num(PenWidth(pen)) + "\"";
}

std::string SvgCanvas::FillAttributes() const
{
    const Brush& brush = State().brush;
    // Every brush style other than Hollow is filled solid in the brush colour.
    return brush.style == BrushStyle::Hollow ? std::string(" fill=\"none\"") : " fill=\"" + ColorText(brush.color) + "\"";
}

std::string SvgCanvas::PointList(std::span<const Point> points)
{
    std::string list;
    for (const Point& p : points) {
        if (!list.empty())
            list += ' ';
        list += Num(Centre(p.x)) + ',' + Num(Centre(p.y));
        // Each vertex widens the frame as a stroked point, so the pen's half-width surrounds every
        // vertex. An empty span leaves both the list and the frame unchanged.
        Include(Centre(p.x), Centre(p.y), Centre(p.x), Centre(p.y), true);
    }
    return list;
}

std::string SvgCanvas::Document() const
{
    double x = 0, y = 0, width = 1, height = 1;
    if (!m_frame.IsEmpty()) {
        x = m_frame.left;
        y = m_frame.top;
        width = m_frame.Width();
        height = m_frame.Height();
    } else if (!m_empty) {
        // The box is rounded out to whole pixels: x from 2.5 to 7.5 gives x 2 and width 6. A box
        // thinner than a pixel still gets width 1.
        x = std::floor(m_minX);
        y = std::floor(m_minY);
        width = std::max(1.0, std::ceil(m_maxX) - x);
        height = std::max(1.0, std::ceil(m_maxY) - y);
    }
    // width and height equal the viewBox size, so one user unit stays one pixel.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           Num(width) + "\" height=\"" + Num(height) + "\" viewBox=\"" + Num(x) + ' ' + Num(y) + ' ' + Num(width) + ' ' +
           Num(height) + "\">\n" + m_body + "</svg>\n";
}

void SvgCanvas::DoLine(Point from, Point to)
{
    m_body += "<line x1=\"" + Num(Centre(from.x)) + "\" y1=\"" + Num(Centre(from.y)) + "\" x2=\"" + Num(Centre(to.x)) +
              "\" y2=\"" + Num(Centre(to.y)) + "\"" + StrokeAttributes() + "/>\n";
    // min and max order the ends, so a line drawn right to left frames the same as one drawn left
    // to right.
    Include(Centre(std::min(from.x, to.x)), Centre(std::min(from.y, to.y)), Centre(std::max(from.x, to.x)),
            Centre(std::max(from.y, to.y)), true);
}

void SvgCanvas::DoPolyline(std::span<const Point> points)
{
    m_body += "<polyline points=\"" + PointList(points) + "\" fill=\"none\"" + StrokeAttributes() + "/>\n";
}

void SvgCanvas::DoArc(const Rect& box, Point start, Point end)
{
    // The outline runs through the centres of the box's outer pixels.
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // A box 11 pixels wide gives rx 5, half the distance between its outer pixel centres.
    const double rx = (box.Width() - 1) / 2.0, ry = (box.Height() - 1) / 2.0;
    const ArcAngles angles = ArcRadialAngles(box, start, end);
    double sweep = angles.end - angles.start;
    // The sweep is brought into (0, 360]: start 350 and end 10 give 20, and equal angles give a
    // full turn.
    if (sweep <= 0)
        sweep += 360.0;
    const auto at = [&](double degrees) {
        const double radians = Radians(degrees);
        // The sine is subtracted because screen y grows downward.
        return Num(cx + rx * std::cos(radians)) + ',' + Num(cy - ry * std::sin(radians));
    };
    // The x-axis rotation is 0; the large-arc and sweep flags follow it.
    const std::string radii = " A" + Num(rx) + ',' + Num(ry) + " 0 ";
    std::string path = "M" + at(angles.start);
    // Sweep flag 0: counter-clockwise on the screen. A full turn needs two
    // halves, as one arc cannot end where it starts.
    if (sweep >= 360.0)
        path += radii + "1 0 " + at(angles.start + 180.0) + radii + "1 0 " + at(angles.start);
    else
        path += radii + (sweep > 180.0 ? "1" : "0") + " 0 " + at(angles.end);
    m_body += "<path d=\"" + path + "\" fill=\"none\"" + StrokeAttributes() + "/>\n";
    // The frame takes the whole ellipse, not only the part the arc covers.
    Include(cx - rx, cy - ry, cx + rx, cy + ry, true);
}

void SvgCanvas::DoRectangle(const Rect& rect)
{
    m_body += "<rect x=\"" + Num(Centre(rect.left)) + "\" y=\"" + Num(Centre(rect.top)) + "\" width=\"" +
              Num(rect.Width() - 1) + "\" height=\"" + Num(rect.Height() - 1) + "\"" + FillAttributes() +
              StrokeAttributes() + "/>\n";
    // right and bottom are exclusive: left 0 and right 10 give x 0.5 and width 9, and right - 0.5
    // is the centre of the last pixel inside.
    Include(Centre(rect.left), Centre(rect.top), rect.right - 0.5, rect.bottom - 0.5, true);
}

void SvgCanvas::DoEllipse(const Rect& rect)
{
    const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
    const double rx = (rect.Width() - 1) / 2.0, ry = (rect.Height() - 1) / 2.0;
    m_body += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"" +
              FillAttributes() + StrokeAttributes() + "/>\n";
    Include(cx - rx, cy - ry, cx + rx, cy + ry, true);
}

void SvgCanvas::DoPolygon(std::span<const Point> points)
{
    // Filled with the even-odd rule, so areas the outline encloses an even number of times stay
    // empty.
    m_body += "<polygon points=\"" + PointList(points) + "\" fill-rule=\"evenodd\"" + FillAttributes() +
              StrokeAttributes() + "/>\n";
}

void SvgCanvas::DoFillRect(const Rect& rect, Color color)
{
    // A fill covers whole pixel cells, so it uses the coordinates as they are, and no pen widens
    // its frame.
    m_body += "<rect x=\"" + Num(rect.left) + "\" y=\"" + Num(rect.top) + "\" width=\"" + Num(rect.Width()) +
              "\" height=\"" + Num(rect.Height()) + "\" fill=\"" + ColorText(color) + "\" stroke=\"none\"/>\n";
    Include(rect.left, rect.top, rect.right, rect.bottom, false);
}

void SvgCanvas::DoFocusRect(const Rect& rect)
{
    // The dotted black outline runs through the edge pixel centres and lies within the rect, so
    // only the rect is framed.
    m_body += "<rect x=\"" + Num(Centre(rect.left)) + "\" y=\"" + Num(Centre(rect.top)) + "\" width=\"" +
              Num(rect.Width() - 1) + "\" height=\"" + Num(rect.Height() - 1) +
              "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"1\"/>\n";
    Include(rect.left, rect.top, rect.right, rect.bottom, false);
}

void SvgCanvas::DoText(const TextRun& run)
{
    const CanvasState& state = State();
    std::string element;
    if (run.clipped) {
        // Ids count up per canvas from clip1, so each run's clipPath is unique within the
        // document.
        const std::string id = FormatText("clip%d", ++m_clipCount);
        element += "<clipPath id=\"" + id + "\"><rect x=\"" + Num(run.clip.left) + "\" y=\"" + Num(run.clip.top) +
                   "\" width=\"" + Num(run.clip.Width()) + "\" height=\"" + Num(run.clip.Height()) +
                   "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    }

    const auto corners = run.Corners();
    // The background fills the run's corner polygon in the background colour and is written before
    // the text, so it lies underneath.
    if (state.bkMode == BkMode::Opaque) {
        std::string list;
        for (const auto& c : corners)
            list += (list.empty() ? "" : " ") + Num(c.x) + ',' + Num(c.y);
        element += "<polygon points=\"" + list + "\" fill=\"" + ColorText(state.bkColor) + "\" stroke=\"none\"/>\n";
    }

    // Baseline point for an unturned text at the reference point; the
    // rotation about the reference point turns it into place.
    double baseline = run.reference.y;
    // The whole TA_BASELINE mask must be present. Otherwise a set TA_BOTTOM bit adds ascent -
    // height, and anything else adds ascent: with ascent 12 and height 15, bottom gives y - 3 and
    // top gives y + 12.
    if ((run.align & TA_BASELINE) != TA_BASELINE)
        baseline += (run.align & TA_BOTTOM) ? run.metrics.ascent - run.metrics.height : run.metrics.ascent;
    const char* anchor = "start";
    // The whole TA_CENTER mask is tested before the TA_RIGHT bit, so a centred alignment is never
    // read as right.
    if ((run.align & TA_CENTER) == TA_CENTER)
        anchor = "middle";
    else if (run.align & TA_RIGHT)
        anchor = "end";

    const Font& font = state.font;
    element += "<text x=\"" + Num(run.reference.x) + "\" y=\"" + Num(baseline) + "\" font-family=\"" +
               XmlText(font.face) + "\" font-size=\"" + Num(ModelCharHeight(font)) + "\" font-weight=\"" +
               Num(font.weight) + "\"" + (font.italic ? " font-style=\"italic\"" : "") + " text-anchor=\"" + anchor +
               "\"";
    if (font.underline || font.strikeOut)
        element += std::string(" text-decoration=\"") + (font.underline ? "underline" : "") +
                   (font.underline && font.strikeOut ? " " : "") + (font.strikeOut ? "line-through" : "") + "\"";
    // escapement is in tenths of a degree and is negated for SVG's rotate, so 900 gives
    // rotate(-90) about the reference point. Whole turns add no transform.
    if (run.escapement % 3600 != 0)
        element += " transform=\"rotate(" + Num(-run.escapement / 10.0) + ' ' + Num(run.reference.x) + ' ' +
                   Num(run.reference.y) + ")\"";
    // xml:space keeps runs of spaces as they were drawn.
    element += " fill=\"" + ColorText(state.textColor) + "\" xml:space=\"preserve\">" + XmlText(run.text) + "</text>\n";
    if (run.clipped)
        element += "</g>\n";
    m_body += element;

    // The frame takes the box around the corners, cut down to the clip, without any pen widening.
    // Text clipped away entirely leaves the frame unchanged.
    double left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const auto& c : corners) {
        left = std::min(left, c.x);
        top = std::min(top, c.y);
        right = std::max(right, c.x);
        bottom = std::max(bottom, c.y);
    }
    if (run.clipped) {
        left = std::max<double>(left, run.clip.left);
        top = std::max<double>(top, run.clip.top);
        right = std::min<double>(right, run.clip.right);
        bottom = std::min<double>(bottom, run.clip.bottom);
    }
    if (left < right && top < bottom)
        Include(left, top, right, bottom, false);
}

// Measured with the font model of the current font, not with a device font.
TextMetrics SvgCanvas::DoMeasureText(std::string_view text) { return MeasureModelText(State().font, text); }

} // namespace platform
