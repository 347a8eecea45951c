#pragma once
// The drawing surface every symbol, drawing, dimension line, preview and
// printed page paints on.
//
// It behaves like a Windows device context, so drawing code written against
// one ports line by line and callers translate nothing:
//   - Rectangle, Ellipse, FillRect and friends leave out the right and bottom
//     edge: Rectangle({0, 0, 10, 5}) touches pixels 0..9 x 0..4.
//   - LineTo draws from the current position up to, not including, the end.
//   - Arc runs counter-clockwise (as seen on the screen) from the radial
//     through the start point to the radial through the end point; the
//     points need not lie on the ellipse. An arc whose box is under two
//     pixels across (a symbol far zoomed out) draws as the line of pixels
//     its box covers: one pixel for the smallest.
//   - A fresh canvas has a 1-pixel black pen, a white solid brush, black
//     text, a white background in opaque mode, and TA_LEFT | TA_TOP.
//   - Fonts take GDI heights (negative = character height, positive = cell
//     height, 0 = a default size) and an escapement in tenths of a degree,
//     counter-clockwise.
//   - Select* and Set* return what was selected or set before.
//
// Texts are program texts (Windows-1252 bytes, or "UTF8_" + UTF-8). Line
// breaks in TextOut and GetTextExtent draw and measure nothing; DrawText
// breaks lines at them.
//
// Backends implement the protected Do* hooks; the public operations apply the
// GDI rules once, here, so every backend draws the same geometry. They also
// saturate every device coordinate, pen width and font height at
// +-kDeviceLimit, so that values from a damaged file reach no backend out of
// its range (cairo's fixed point, wx's int sums).

#include "platform/Rect.h"
#include "platform/RepeatedPiece.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

// The largest device coordinate a backend receives: far beyond any screen or
// printed page, and with sums and differences of two coordinates still
// inside cairo's 24.8 fixed point.
inline constexpr int32_t kDeviceLimit = 1 << 21;

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int red, int green, int blue)
{
    return Color{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

// A solid pen; width 0 draws one pixel wide, as a GDI cosmetic pen does.
struct Pen {
    int32_t width = 1;
    Color color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Hollow };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = Rgb(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};

constexpr Brush SolidBrush(Color color) { return Brush{BrushStyle::Solid, color}; }
// The stock NULL_BRUSH: shapes get their outline only.
constexpr Brush HollowBrush() { return Brush{BrushStyle::Hollow, Color{}}; }

struct Font {
    std::string face = "Arial";
    int32_t height = 0;     // pixels: < 0 character height, > 0 cell height, 0 default
    int32_t escapement = 0; // tenths of a degree, counter-clockwise
    int32_t weight = 400;   // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// The character height a font of height 0 gets (about 9 points on a 96-dpi
// screen), so that a text whose height truncates to 0 stays readable.
inline constexpr int32_t kDefaultFontCharHeight = 12;

// CreatePointFont: `tenthsOfPoint` (80 = 8 pt) on a device of `logPixelsY`
// pixels per inch, as a negative (character) height rounded like MulDiv.
Font PointFont(int32_t tenthsOfPoint, std::string face, int32_t logPixelsY);

enum class BkMode { Transparent = 1, Opaque = 2 };

// SetTextAlign flags; one horizontal and one vertical flag are or-ed.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;

// DrawText format flags.
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_NOPREFIX = 0x800;
inline constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// Everything that decides how the next primitive looks.
struct CanvasState {
    Pen pen{};
    Brush brush{};
    Font font{};
    Color textColor{};
    Color bkColor = Rgb(255, 255, 255);
    BkMode bkMode = BkMode::Opaque;
    unsigned textAlign = TA_LEFT | TA_TOP;
    Point position{};
};

// The measurements of a text in the selected font.
struct TextMetrics {
    int32_t width = 0;  // advance of the whole text
    int32_t height = 0; // cell height of the font (ascent + descent)
    int32_t ascent = 0; // top of the cell to the baseline
};

// One line of text as a backend draws it. The unrotated text box (width x
// cell height) has its top-left corner at (left, top) and turns by the
// escapement about that corner.
struct TextRun {
    std::string text;          // line breaks and mnemonic markers removed
    Point reference{};         // the point the alignment flags refer to
    unsigned align = 0;        // TA_* flags for the reference point
    int32_t escapement = 0;    // tenths of a degree, counter-clockwise
    TextMetrics metrics{};
    double left = 0;
    double top = 0;
    bool clipped = false;      // drawn only inside `clip` (DrawText)
    Rect clip{};

    struct Corner {
        double x;
        double y;
    };
    // The corners of the turned text box: top-left, top-right, bottom-right,
    // bottom-left.
    std::array<Corner, 4> Corners() const;
};

// Text measurements kept from one paint to the next: measuring through the
// toolkit costs far more than drawing, and a view measures the same texts
// at the same zoom at every paint. Owned by whoever paints repeatedly;
// tied to one kind of backend and resolution, and emptied when it meets
// another or grows large.
class TextMeasureCache {
public:
    TextMeasureCache() = default;
    TextMeasureCache(const TextMeasureCache&) = delete;
    TextMeasureCache& operator=(const TextMeasureCache&) = delete;

private:
    friend class Canvas;
    std::unordered_map<std::string, TextMetrics> m_metrics;
    const std::type_info* m_backend = nullptr;
    int32_t m_logPixels = 0;
};

class Canvas {
public:
    Canvas() = default;
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Device resolution (GetDeviceCaps LOGPIXELSX / LOGPIXELSY).
    virtual int32_t LogPixelsX() const = 0;
    virtual int32_t LogPixelsY() const = 0;

    // --- attributes --------------------------------------------------------
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    Color SetTextColor(Color color);
    Color SetBkColor(Color color);
    BkMode SetBkMode(BkMode mode);
    unsigned SetTextAlign(unsigned flags);
    const CanvasState& State() const { return m_state; }

    // Only what touches these rectangles needs drawing (a paint's update
    // region): primitives wholly outside reach no backend. Empty: no limit.
    void SetUpdateRegion(std::vector<Rect> region) { m_update = std::move(region); }
    // False when `bounds` lies wholly outside the update region, so that a
    // paint can skip the item.
    bool Touches(const Rect& bounds) const;
    // Measurements are taken from and kept in `cache` (null: none); it must
    // outlive its use here.
    void SetMeasureCache(TextMeasureCache* cache);

    // Pushes the attributes and the current position; returns the new depth.
    int SaveDC();
    // `saved` > 0: back to the state SaveDC returned that number for; < 0:
    // that many saves back (-1 = the latest). Later saves are dropped. False
    // (nothing changed) when there is no such save.
    bool RestoreDC(int saved);

    // --- lines (current pen) -----------------------------------------------
    // Sets the current position; returns the previous one.
    Point MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    // Open line through the points, the last point left out; needs two.
    void Polyline(std::span<const Point> points);
    void Arc(const Rect& box, Point start, Point end);

    // --- shapes (outline with the pen, inside with the brush) ---------------
    void Rectangle(const Rect& rect);
    void Ellipse(const Rect& rect);
    // Closed, filled with the even-odd rule; needs two points.
    void Polygon(std::span<const Point> points);

    // --- fills (no pen) ------------------------------------------------------
    // Nothing for an empty rectangle or a hollow brush.
    void FillRect(const Rect& rect, const Brush& brush);
    // A 1-pixel frame inside the rectangle in the brush's colour.
    void FrameRect(const Rect& rect, const Brush& brush);
    // Fills with `color` and leaves it as the background colour (as MFC's
    // CDC::FillSolidRect does); an inverted rectangle is normalised.
    void FillSolidRect(const Rect& rect, Color color);
    // MFC's CDC::Draw3dRect: top and left edges in one colour, right and
    // bottom in the other; the background colour ends as `bottomRight`.
    void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight);
    // The dotted frame of a focused item or a dragged box.
    void DrawFocusRect(const Rect& rect);

    // --- text (font, text colour, background mode and colour) ---------------
    // Draws one line at (x, y) as the text alignment flags place it.
    void TextOut(int32_t x, int32_t y, std::string_view text);
    // Width of the text and cell height of the font, unrotated.
    Size GetTextExtent(std::string_view text);
    // Draws the text into the rectangle with the DT_* flags and returns its
    // height. Lines break at line breaks (unless DT_SINGLELINE) and, with
    // DT_WORDBREAK, between words that would pass the right edge; a word
    // wider than the rectangle keeps its line. '&' marks a mnemonic (dropped,
    // "&&" gives '&') unless DT_NOPREFIX. With DT_CALCRECT nothing is drawn:
    // the rectangle's right becomes left + the widest line and its bottom
    // top + the height of all lines.
    int32_t DrawText(std::string_view text, Rect& rect, unsigned format);

    // --- pieces repeated on many pages ---------------------------------------
    // Draws what `draw` draws in `box`, which must be the same whenever it
    // is given the same box. `draw` starts from a fresh canvas's attributes
    // and this canvas's are left as they were. A page of vector output
    // records the calls into `piece` once for the box and its device mapping
    // and places that record on later pages; other backends call `draw`.
    void DrawRepeated(RepeatedPiece& piece, const Rect& box, const std::function<void(Canvas&)>& draw);

protected:
    // Hooks. Rectangles arrive normalised and non-empty, an arc's box at
    // least two pixels each way; the attributes are those of State().
    virtual void DoLine(Point from, Point to) = 0;
    virtual void DoPolyline(std::span<const Point> points) = 0;
    virtual void DoArc(const Rect& box, Point start, Point end) = 0;
    virtual void DoRectangle(const Rect& rect) = 0;
    virtual void DoEllipse(const Rect& rect) = 0;
    virtual void DoPolygon(std::span<const Point> points) = 0;
    virtual void DoFillRect(const Rect& rect, Color color) = 0;
    // Default: the four edges through DoFillRect.
    virtual void DoFrameRect(const Rect& rect, Color color);
    virtual void DoFocusRect(const Rect& rect) = 0;
    virtual void DoText(const TextRun& run) = 0;
    // Width of `text` (no line breaks) and the font's cell in the selected
    // font.
    virtual TextMetrics DoMeasureText(std::string_view text) = 0;
    // Default: `draw` on this canvas.
    virtual void DoRepeated(RepeatedPiece& piece, const Rect& box, const std::function<void(Canvas&)>& draw);

private:
    TextRun LayoutRun(std::string_view text, Point reference, unsigned align);
    TextMetrics Measure(std::string_view text);
    // DoText unless the run lies wholly outside the update region.
    void DrawRun(const TextRun& run);
    // Touches() for a shape drawn with the current pen.
    bool TouchesStroked(const Rect& bounds) const;
    std::vector<std::string> BreakLines(const std::string& text, int32_t width, unsigned format);
    // The points saturated at kDeviceLimit: `points` itself when all are
    // inside, else a copy in a buffer kept for the next call.
    std::span<const Point> DevicePoints(std::span<const Point> points);

    CanvasState m_state;
    std::vector<CanvasState> m_saved;
    std::vector<Point> m_devicePoints;
    std::vector<Rect> m_update;
    TextMeasureCache* m_measures = nullptr;
};

// The counter-clockwise angles in degrees (0 = east, y up) of the radials
// from the centre of `box` through `start` and `end`, as Arc reads them.
struct ArcAngles {
    double start;
    double end;
};
ArcAngles ArcRadialAngles(const Rect& box, Point start, Point end);

} // namespace platform
