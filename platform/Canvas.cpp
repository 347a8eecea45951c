/*
 * Gives a backend-neutral drawing surface. Each public drawing call clamps its coordinates into
 * ±kDeviceLimit with Device and normalises rectangles where needed. It skips the call when the
 * shape's bounds miss every rectangle in m_update, and otherwise hands the shape to a Do* method.
 * Pen, brush, font, colours, alignment and current position live in m_state, and SaveDC and
 * RestoreDC push and pop copies of it on m_saved. Text goes through Measure, which can use a
 * shared TextMeasureCache, then LayoutRun, DrawRun and BreakLines. TextBody strips kUtf8TextPrefix
 * so that cutting works on raw bytes, and adds it back to each piece.
 */
#include "Canvas.h"

#include "platform/CodePage.h"
#include "platform/Angle.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Saturates instead of wrapping, so rect.top + height past INT32_MAX gives INT32_MAX.
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Clamps each coordinate on its own; the Rect overload clamps every edge but does not reorder the
// edges.
int32_t Device(int32_t value) { return std::clamp(value, -kDeviceLimit, kDeviceLimit); }
Point Device(Point p) { return {Device(p.x), Device(p.y)}; }
Rect Device(const Rect& r) { return {Device(r.left), Device(r.top), Device(r.right), Device(r.bottom)}; }
// True when clamping would change nothing, which lets DevicePoints return its input without
// copying.
bool IsDevice(Point p) { return Device(p) == p; }

// The box of the points, both ends included.
Rect BoxOf(std::span<const Point> points)
{
    // Reads points[0], so the span must not be empty; LineTo passes two points, and Polyline and
    // Polygon first require at least two.
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
}

// A key that tells fonts and texts apart, for the measurement cache.
std::string MeasureKey(const Font& font, std::string_view text)
{
    // The NUL after the face keeps it apart from the binary fields that follow: height, weight and
    // the italic flag as raw 4-byte ints, then the text itself.
    std::string key = font.face;
    key += '\0';
    for (const int32_t value : {font.height, font.weight, font.italic ? 1 : 0})
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    key.append(text);
    return key;
}

// A program text split into its body and whether the body is UTF-8, so that
// cutting and splitting keep every piece in the same encoding.
struct TextBody {
    bool utf8 = false;
    std::string bytes;

    explicit TextBody(std::string_view text)
    {
        utf8 = text.starts_with(kUtf8TextPrefix);
        bytes = utf8 ? text.substr(kUtf8TextPrefix.size()) : text;
    }
    // A piece of the body as a program text again.
    std::string Program(std::string_view piece) const
    {
        return utf8 ? std::string(kUtf8TextPrefix).append(piece) : std::string(piece);
    }
    // `length` moved back to the start of a character.
    std::size_t CharBoundary(std::size_t length) const
    {
        // Steps back over UTF-8 continuation bytes (10xxxxxx). For "aé" (61 C3 A9), length 2
        // points at A9 and becomes 1. A length of 0, or one at or past the end, is returned
        // unchanged, and so is any length in a single-byte body.
        if (utf8)
            while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
                --length;
        return length;
    }
};

// Drops CR and LF without putting a blank in their place, so "a\r\nb" becomes "ab".
std::string WithoutLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            result.push_back(c);
    return result;
}

// "&&" gives '&'; a single '&' marks the next character as a mnemonic and is
// dropped (mnemonics are not underlined).
std::string WithoutMnemonicMarkers(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // "Save && &Exit" gives "Save & Exit"; a lone '&' at the very end is dropped as well.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                result.push_back(text[++i]);
            continue;
        }
        result.push_back(text[i]);
    }
    return result;
}

// Splits at CR LF, LF or CR; a break at the very end starts no further line.
std::vector<std::string> SplitParagraphs(const std::string& text)
{
    // "a\r\nb\n" gives {"a","b"}, and "a\n\nb" gives {"a","","b"}. CR LF counts as one break
    // because the LF is skipped.
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // An empty text still gives one empty paragraph, so callers always get at least one line.
    if (start < text.size() || paragraphs.empty())
        paragraphs.push_back(text.substr(start));
    return paragraphs;
}

} // namespace

// Corners run from (left, top): along the text, then down it, then back. Escapement is in tenths
// of a degree and y grows downward, hence the negated sine. At 900, ux is 0 and uy is -1, so the
// text rises and the second corner is (left, top - w).
std::array<TextRun::Corner, 4> TextRun::Corners() const
{
    const double angle = Radians(escapement / 10.0);
    const double ux = std::cos(angle), uy = -std::sin(angle); // along the text
    const double vx = -uy, vy = ux;                            // down the text
    const double w = metrics.width, h = metrics.height;
    return {Corner{left, top}, Corner{left + w * ux, top + w * uy}, Corner{left + w * ux + h * vx, top + w * uy + h * vy},
            Corner{left + h * vx, top + h * vy}};
}

// Rounds tenthsOfPoint * logPixelsY / 720, since a point is 1/72 inch and a tenth of a point is
// 1/720. For 100 at 96, 9600 + 360 = 9960, and 9960 / 720 truncates to 13, giving a height of -13.
// The height is stored as a negative number whatever the sign of the input.
Font PointFont(int32_t tenthsOfPoint, std::string face, int32_t logPixelsY)
{
    // MulDiv rounds half away from zero.
    const int64_t product = static_cast<int64_t>(tenthsOfPoint) * logPixelsY;
    // Adding or subtracting 360 before the truncating division makes the rounding go away from
    // zero for either sign.
    const int64_t height = (product >= 0 ? product + 360 : product - 360) / 720;
    Font font;
    font.face = std::move(face);
    font.height = -static_cast<int32_t>(height < 0 ? -height : height);
    return font;
}

// Returns angles counter-clockwise from the +x axis about the box centre, in [0, 360), with y
// flipped because screen y grows downward. For box {0,0,100,100}, point (100,50) gives 0 and point
// (50,0) gives 90.
ArcAngles ArcRadialAngles(const Rect& box, Point start, Point end)
{
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const auto angle = [&](Point p) {
        double degrees = Degrees(std::atan2(-(p.y - cy), p.x - cx));
        if (degrees < 0)
            degrees += 360.0;
        return degrees;
    };
    return {angle(start), angle(end)};
}

// --- attributes ---------------------------------------------------------------

bool Canvas::Touches(const Rect& bounds) const
{
    // An empty update list means everything needs drawing. The bounds' right and bottom edges
    // count as inside while r's do not: the line bounds {5,0,5,10} touch r {0,0,6,10}.
    if (m_update.empty())
        return true;
    // Both ends included: a one-pixel-wide line has bounds of no width.
    return std::any_of(m_update.begin(), m_update.end(), [&](const Rect& r) {
        return bounds.left < r.right && r.left <= bounds.right && bounds.top < r.bottom && r.top <= bounds.bottom;
    });
}

// A pen of width 5 grows the bounds by 4 on every side.
bool Canvas::TouchesStroked(const Rect& bounds) const
{
    // Half the pen on each side, and a pixel for the backends' rounding.
    const int32_t margin = m_state.pen.width / 2 + 2;
    Rect grown = bounds;
    grown.Inflate(margin, margin);
    return Touches(grown);
}

// Passing null turns caching off. The cache is cleared when it was filled by a canvas of another
// dynamic type or at another LogPixelsY, because measurements depend on both.
void Canvas::SetMeasureCache(TextMeasureCache* cache)
{
    m_measures = cache;
    if (cache && (cache->m_backend != &typeid(*this) || cache->m_logPixels != LogPixelsY())) {
        cache->m_metrics.clear();
        cache->m_backend = &typeid(*this);
        cache->m_logPixels = LogPixelsY();
    }
}

TextMetrics Canvas::Measure(std::string_view text)
{
    if (!m_measures)
        return DoMeasureText(text);
    // Past 100000 entries the whole cache is dropped at once rather than evicting single entries.
    if (m_measures->m_metrics.size() > 100000)
        m_measures->m_metrics.clear();
    // try_emplace adds a default entry only for an unseen key, so DoMeasureText runs only on a
    // miss.
    const auto [entry, added] = m_measures->m_metrics.try_emplace(MeasureKey(m_state.font, text));
    if (added)
        entry->second = DoMeasureText(text);
    return entry->second;
}

Pen Canvas::SelectPen(const Pen& pen)
{
    // A negative width becomes 0 and an oversized one kDeviceLimit. Like the other Select and Set
    // calls, it returns the previous value.
    return std::exchange(m_state.pen, Pen{std::clamp(pen.width, 0, kDeviceLimit), pen.color});
}
Brush Canvas::SelectBrush(const Brush& brush) { return std::exchange(m_state.brush, brush); }
Font Canvas::SelectFont(const Font& font)
{
    // Only the height is clamped, on a copy of the caller's font.
    Font device = font;
    device.height = Device(font.height);
    return std::exchange(m_state.font, std::move(device));
}
Color Canvas::SetTextColor(Color color) { return std::exchange(m_state.textColor, color); }
Color Canvas::SetBkColor(Color color) { return std::exchange(m_state.bkColor, color); }
BkMode Canvas::SetBkMode(BkMode mode) { return std::exchange(m_state.bkMode, mode); }
unsigned Canvas::SetTextAlign(unsigned flags) { return std::exchange(m_state.textAlign, flags); }

// Returns the new depth, so the first save returns 1.
int Canvas::SaveDC()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

// A positive `saved` is an absolute level; a negative one counts back from the top. At depth 3, -1
// means level 3 and -3 means level 1. Restoring level L also discards that save and every later
// one, leaving L-1 entries. A zero or out-of-range value changes nothing and returns false.
bool Canvas::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_saved.size());
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth)
        return false;
    m_state = m_saved[level - 1];
    m_saved.resize(level - 1);
    return true;
}

// --- lines ----------------------------------------------------------------------

Point Canvas::MoveTo(int32_t x, int32_t y) { return std::exchange(m_state.position, Device(Point{x, y})); }

// The position always moves to the clamped target, even when the segment has zero length or misses
// the update region and is not drawn.
void Canvas::LineTo(int32_t x, int32_t y)
{
    const Point from = std::exchange(m_state.position, Device(Point{x, y}));
    if (from != m_state.position && TouchesStroked(BoxOf(std::array{from, m_state.position})))
        DoLine(from, m_state.position);
}

void Canvas::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    // The returned span may point into m_devicePoints, which the next DevicePoints call
    // overwrites.
    const std::span<const Point> device = DevicePoints(points);
    if (TouchesStroked(BoxOf(device)))
        DoPolyline(device);
}

void Canvas::Arc(const Rect& box, Point start, Point end)
{
    // The box is clamped and normalised, while the start and end points are only clamped.
    const Rect normal = Device(box).Normalized();
    if (normal.IsEmpty() || !TouchesStroked(normal))
        return;
    // A narrower ellipse has no curve to show, and a backend would compute
    // its aspect ratio from a width or height of nothing.
    // A line leaves out its end point, so these cover the box exactly.
    if (normal.Width() < 2)
        DoLine({normal.left, normal.top}, {normal.left, normal.bottom});
    else if (normal.Height() < 2)
        DoLine({normal.left, normal.top}, {normal.right, normal.top});
    else
        DoArc(normal, Device(start), Device(end));
}

// --- shapes and fills -----------------------------------------------------------

void Canvas::Rectangle(const Rect& rect)
{
    const Rect normal = Device(rect).Normalized();
    if (!normal.IsEmpty() && TouchesStroked(normal))
        DoRectangle(normal);
}

void Canvas::Ellipse(const Rect& rect)
{
    const Rect normal = Device(rect).Normalized();
    if (!normal.IsEmpty() && TouchesStroked(normal))
        DoEllipse(normal);
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const std::span<const Point> device = DevicePoints(points);
    if (TouchesStroked(BoxOf(device)))
        DoPolygon(device);
}

// Returns the caller's span untouched when every point is already in range; otherwise it refills
// the member buffer and returns a span into it.
std::span<const Point> Canvas::DevicePoints(std::span<const Point> points)
{
    if (std::all_of(points.begin(), points.end(), IsDevice))
        return points;
    m_devicePoints.clear();
    for (const Point p : points)
        m_devicePoints.push_back(Device(p));
    return m_devicePoints;
}

void Canvas::FillRect(const Rect& rect, const Brush& brush)
{
    // Unlike FillSolidRect, FillRect does not normalise the rectangle. Only solid brushes draw;
    // other styles are ignored.
    const Rect device = Device(rect);
    if (!device.IsEmpty() && brush.style == BrushStyle::Solid && Touches(device))
        DoFillRect(device, brush.color);
}

void Canvas::FrameRect(const Rect& rect, const Brush& brush)
{
    const Rect device = Device(rect);
    if (!device.IsEmpty() && brush.style == BrushStyle::Solid && Touches(device))
        DoFrameRect(device, brush.color);
}

void Canvas::DoFrameRect(const Rect& r, Color color)
{
    // Builds a one-pixel border from up to four fills that never overlap: the top row, the bottom
    // row when the height exceeds 1, and the side columns only when there are rows between those
    // two. On a 3x3 rect the sides are single pixels on the middle row, and a 1-wide rect gets no
    // separate right column.
    DoFillRect({r.left, r.top, r.right, r.top + 1}, color);
    if (r.Height() > 1)
        DoFillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
    if (r.Height() > 2) {
        DoFillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, color);
        if (r.Width() > 1)
            DoFillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, color);
    }
}

void Canvas::FillSolidRect(const Rect& rect, Color color)
{
    // The background colour stays `color` afterwards, even when the fill is skipped.
    SetBkColor(color);
    const Rect normal = Device(rect).Normalized();
    if (!normal.IsEmpty() && Touches(normal))
        DoFillRect(normal, color);
}

void Canvas::Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight)
{
    // MFC's four fills: the right and bottom rectangles are one pixel
    // inverted, which the fill normalises onto the last column and row.
    const Rect device = Device(rect);
    const int32_t l = device.left, t = device.top, r = device.right, b = device.bottom;
    // For {0,0,10,10}, the fills are {0,0,9,1} and {0,0,1,9}. They are followed by {10,0,9,10} and
    // {0,10,10,9}, which normalise to {9,0,10,10} and {0,9,10,10}.
    FillSolidRect({l, t, r - 1, t + 1}, topLeft);
    FillSolidRect({l, t, l + 1, b - 1}, topLeft);
    FillSolidRect({r, t, r - 1, b}, bottomRight);
    FillSolidRect({l, b, r, b - 1}, bottomRight);
}

void Canvas::DrawFocusRect(const Rect& rect)
{
    const Rect normal = Device(rect).Normalized();
    if (!normal.IsEmpty() && Touches(normal))
        DoFocusRect(normal);
}

// --- text -------------------------------------------------------------------------

TextRun Canvas::LayoutRun(std::string_view text, Point reference, unsigned align)
{
    // The width, height and ascent are clamped on the run's copy; the cached measurement keeps its
    // own values.
    TextRun run;
    run.text = std::string(text);
    run.reference = reference;
    run.align = align;
    run.escapement = m_state.font.escapement;
    run.metrics = Measure(run.text);
    run.metrics.width = Device(run.metrics.width);
    run.metrics.height = Device(run.metrics.height);
    run.metrics.ascent = Device(run.metrics.ascent);

    // Offsets along the text (dx) and down it (dy) from the reference point
    // to the box's top-left corner; integer halving as GDI does it.
    int32_t dx = 0;
    // Center is tested with its full mask before the TA_RIGHT bit, so a centred run is not taken
    // for a right-aligned one. Halving truncates: a width of 7 gives dx = -3.
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -(run.metrics.width / 2);
    else if (align & TA_RIGHT)
        dx = -run.metrics.width;
    int32_t dy = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = -run.metrics.ascent;
    else if (align & TA_BOTTOM)
        dy = -run.metrics.height;

    // Whole turns use the offsets as they are. Any other angle rotates (dx, dy) onto the
    // along-text axis (ux, uy) and the down-text axis (-uy, ux).
    if (run.escapement % 3600 == 0) {
        run.left = static_cast<double>(reference.x) + dx;
        run.top = static_cast<double>(reference.y) + dy;
    } else {
        const double angle = Radians(run.escapement / 10.0);
        const double ux = std::cos(angle), uy = -std::sin(angle);
        run.left = reference.x + dx * ux - dy * uy;
        run.top = reference.y + dx * uy + dy * ux;
    }
    run.left = std::clamp<double>(run.left, -kDeviceLimit, kDeviceLimit);
    run.top = std::clamp<double>(run.top, -kDeviceLimit, kDeviceLimit);
    return run;
}

void Canvas::DrawRun(const TextRun& run)
{
    // Takes the box around the four rotated corners, rounds it outward, grows it by a cell height,
    // and intersects it with the clip rectangle when the run is clipped. Only that box is tested
    // against the update region.
    double left = run.left, top = run.top, right = run.left, bottom = run.top;
    for (const TextRun::Corner& c : run.Corners()) {
        left = std::min(left, c.x);
        top = std::min(top, c.y);
        right = std::max(right, c.x);
        bottom = std::max(bottom, c.y);
    }
    // Glyphs may reach past their advance box (italics, overhangs): a cell
    // height around it holds them.
    Rect bounds{static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
                static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))};
    bounds.Inflate(run.metrics.height, run.metrics.height);
    if (run.clipped)
        bounds = {std::max(bounds.left, run.clip.left), std::max(bounds.top, run.clip.top),
                  std::min(bounds.right, run.clip.right), std::min(bounds.bottom, run.clip.bottom)};
    if (Touches(bounds))
        DoText(run);
}

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    const std::string line = WithoutLineBreaks(text);
    // A text made only of line breaks, or only of the UTF-8 prefix, draws nothing. Otherwise the
    // clamped position is laid out with the current text alignment.
    if (!line.empty() && line != kUtf8TextPrefix)
        DrawRun(LayoutRun(line, Device(Point{x, y}), m_state.textAlign));
}

Size Canvas::GetTextExtent(std::string_view text)
{
    // Line breaks are removed, so a multi-line text is measured as one line in the current font.
    const TextMetrics metrics = Measure(WithoutLineBreaks(text));
    return Size{metrics.width, metrics.height};
}

std::vector<std::string> Canvas::BreakLines(const std::string& text, int32_t width, unsigned format)
{
    // Lines are returned as program texts again, each carrying the input's prefix when it had one.
    // DT_SINGLELINE joins every line into one; without DT_WORDBREAK each paragraph stays one line,
    // blanks included.
    const TextBody body(text);
    const auto widthOf = [&](std::string_view piece) { return Measure(body.Program(piece)).width; };

    std::vector<std::string> lines;
    const std::vector<std::string> paragraphs =
        (format & DT_SINGLELINE) ? std::vector<std::string>{WithoutLineBreaks(body.bytes)} : SplitParagraphs(body.bytes);
    for (const std::string& paragraph : paragraphs) {
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            lines.push_back(paragraph);
            continue;
        }
        // A paragraph that fits is one line (without its trailing blanks),
        // as the greedy walk below would make it, at one measurement.
        const std::size_t lastChar = paragraph.find_last_not_of(' ');
        // A paragraph of nothing but blanks is kept as it is.
        if (lastChar == std::string::npos || widthOf(std::string_view(paragraph).substr(0, lastChar + 1)) <= width) {
            lines.push_back(lastChar == std::string::npos ? paragraph : paragraph.substr(0, lastChar + 1));
            continue;
        }
        // Greedy: a line takes words while the text from its start to the
        // word's end fits; the blanks at a break belong to no line.
        const std::size_t n = paragraph.size();
        std::size_t start = 0;
        // The first word of each line is taken even when it alone is wider than `width`, so every
        // pass advances and leading blanks stay on the paragraph's first line. With 10-wide words,
        // "aa bb" 25 wide and a width of 30, "aa bb cc" breaks into "aa bb" and "cc".
        do {
            std::size_t end = paragraph.find_first_not_of(' ', start);
            end = end == std::string::npos ? n : std::min(paragraph.find(' ', end), n);
            while (end < n) {
                const std::size_t word = paragraph.find_first_not_of(' ', end);
                if (word == std::string::npos)
                    break;
                const std::size_t wordEnd = std::min(paragraph.find(' ', word), n);
                if (widthOf(std::string_view(paragraph).substr(start, wordEnd - start)) > width)
                    break;
                end = wordEnd;
            }
            lines.push_back(paragraph.substr(start, end - start));
            start = paragraph.find_first_not_of(' ', end);
        } while (start != std::string::npos && start < n);
    }

    // DT_END_ELLIPSIS cuts the end and appends "...". DT_PATH_ELLIPSIS keeps everything from the
    // last '/' or '\' and cuts before it, turning "C:\dir\file.txt" into, for example,
    // "C:\d...\file.txt".
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) {
        const std::string dots = "...";
        for (std::string& line : lines) {
            if (widthOf(line) <= width)
                continue;
            std::size_t separator = std::string::npos;
            if (format & DT_PATH_ELLIPSIS)
                separator = line.find_last_of("/\\");
            // Keep the last path element; cut what stands before it.
            const std::string tail = separator == std::string::npos ? std::string() : line.substr(separator);
            // The head is rebuilt as a program text, so CharBoundary knows whether it holds UTF-8.
            const TextBody head(body.Program(line.substr(0, separator == std::string::npos ? line.size() : separator)));
            std::string shortened = dots + tail;
            // Tries the longest head first and shortens one byte at a time, skipping cuts inside a
            // UTF-8 character. When nothing fits, the line becomes "..." followed by the tail.
            for (std::size_t length = head.bytes.size(); length > 0; --length) {
                if (head.CharBoundary(length) != length)
                    continue;
                std::string candidate = head.bytes.substr(0, length) + dots + tail;
                if (widthOf(candidate) <= width) {
                    shortened = std::move(candidate);
                    break;
                }
            }
            line = shortened;
        }
    }

    for (std::string& line : lines)
        line = body.Program(line);
    return lines;
}

int32_t Canvas::DrawText(std::string_view text, Rect& rect, unsigned format)
{
    const TextBody body(text);
    const std::string prepared =
        body.Program((format & DT_NOPREFIX) ? body.bytes : WithoutMnemonicMarkers(body.bytes));
    // The line height is the height of an empty string in the current font.
    const int32_t lineHeight = Measure("").height;

    // An empty text reports one line height under DT_SINGLELINE and 0 otherwise. DT_CALCRECT then
    // gives the rectangle zero width.
    if (TextBody(prepared).bytes.empty()) {
        const int32_t height = (format & DT_SINGLELINE) ? lineHeight : 0;
        if (format & DT_CALCRECT) {
            rect.right = rect.left;
            rect.bottom = Clamp32(static_cast<int64_t>(rect.top) + height);
        }
        return height;
    }

    // The rectangle's width is the wrapping width.
    const std::vector<std::string> lines = BreakLines(prepared, rect.Width(), format);
    const int32_t height = Clamp32(static_cast<int64_t>(lineHeight) * static_cast<int64_t>(lines.size()));
    // Under DT_CALCRECT nothing is drawn: right is set from the widest line and bottom from the
    // total height, both saturated.
    if (format & DT_CALCRECT) {
        int32_t widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, Measure(line).width);
        rect.right = Clamp32(static_cast<int64_t>(rect.left) + widest);
        rect.bottom = Clamp32(static_cast<int64_t>(rect.top) + height);
        return height;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line is not drawn, but it keeps its slot, because y is computed from the index
        // i.
        if (TextBody(lines[i]).bytes.empty())
            continue;
        const int64_t width = Measure(lines[i]).width;
        int64_t x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (static_cast<int64_t>(rect.right) - rect.left - width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - width;
        const int64_t y = rect.top + static_cast<int64_t>(lineHeight) * static_cast<int64_t>(i);
        TextRun run = LayoutRun(lines[i], Device(Point{Clamp32(x), Clamp32(y)}), TA_LEFT | TA_TOP);
        // The clip is the whole normalised rectangle, and DT_NOCLIP turns it off.
        run.clipped = !(format & DT_NOCLIP);
        run.clip = Device(rect).Normalized();
        DrawRun(run);
    }
    return height;
}

void Canvas::DrawRepeated(RepeatedPiece& piece, const Rect& box, const std::function<void(Canvas&)>& draw)
{
    // A record replaces the calls on later pages, so the calls may depend
    // on nothing this canvas was left with.
    const int saved = SaveDC();
    // `draw` starts from default state. RestoreDC(saved) returns to the state from before the
    // reset and also discards any save that `draw` left open.
    m_state = CanvasState{};
    DoRepeated(piece, box, draw);
    RestoreDC(saved);
}

// The base version runs `draw` once on this canvas and ignores the piece and the box.
void Canvas::DoRepeated(RepeatedPiece&, const Rect&, const std::function<void(Canvas&)>& draw) { draw(*this); }

} // namespace platform
