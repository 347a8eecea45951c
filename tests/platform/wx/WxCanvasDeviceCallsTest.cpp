// The screen canvas spares the device work: texts go through a kept layout,
// pens and brushes are set only when they change. What it draws and
// measures must stay exactly what the plain wx calls draw and measure.

#include "platform/wx/WxCanvas.h"

#include "PatternedPicture.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 300, kHeight = 200;

std::string Describe(const Font& font)
{
    return font.face + " " + std::to_string(font.height) + (font.weight > 400 ? " bold" : "") +
           (font.italic ? " italic" : "") + (font.underline ? " underlined" : "") + (font.strikeOut ? " struck" : "") +
           (font.escapement ? " turned " + std::to_string(font.escapement) : "");
}

// The view's fonts on a 96-dpi screen, a cell height, piece numbers far
// zoomed in, and fonts the kept layout leaves to wx.
std::vector<Font> Fonts()
{
    std::vector<Font> fonts;
    for (const int32_t tenths : {60, 75, 80, 100, 140, 260})
        fonts.push_back(PointFont(tenths, "Arial", 96));
    Font bold = PointFont(100, "Arial", 96);
    bold.weight = 700;
    Font italic = PointFont(80, "Arial", 96);
    italic.italic = true;
    Font cell = PointFont(80, "Arial", 96);
    cell.height = 15;
    Font underlined = PointFont(80, "Arial", 96);
    underlined.underline = true;
    Font struck = PointFont(80, "Arial", 96);
    struck.strikeOut = true;
    Font turned = PointFont(80, "Arial", 96);
    turned.escapement = 900;
    fonts.insert(fonts.end(), {bold, italic, cell, underlined, struck, turned});
    return fonts;
}

// Piece numbers centred in their discs, labels with umlauts, opaque cells,
// a wrapped paragraph; every measurement goes into `widths`.
void DrawTexts(Canvas& canvas, const Font& font, std::vector<int32_t>& widths)
{
    canvas.SelectFont(font);
    canvas.SetTextColor(Rgb(30, 60, 160));
    canvas.SetBkMode(BkMode::Transparent);
    const std::vector<std::string> numbers = {"3", "17", "250", "4096", "31415", "271828"};
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Size extent = canvas.GetTextExtent(numbers[i]);
        widths.push_back(extent.cx);
        widths.push_back(extent.cy);
        canvas.TextOut(20 + 45 * static_cast<int32_t>(i), 12 - extent.cy / 2, numbers[i]);
    }
    canvas.SetTextAlign(TA_LEFT | TA_BASELINE);
    canvas.TextOut(-2, 60, "\xDC" "bergangsst\xFC" "ck Gr\xF6\xDF" "e \xC4");
    canvas.SetBkMode(BkMode::Opaque);
    canvas.SetBkColor(Rgb(250, 240, 200));
    canvas.SetTextAlign(TA_RIGHT | TA_TOP);
    canvas.TextOut(kWidth + 10, 70, "MiXeD cAsE and a line that runs off the right edge");
    const std::string paragraph = "Hauptleitung PE-HD DN 150, verlegt 1998, gepr\xFC" "ft";
    widths.push_back(canvas.GetTextExtent(paragraph).cx);
    Rect box{10, 100, 130, 200};
    widths.push_back(canvas.DrawText(paragraph, box, DT_WORDBREAK));
}

} // namespace

TEST(WxCanvasDeviceCalls, ScreenTextsAreThoseOfTheDevicesOwnCalls)
{
    for (const Font& font : Fonts()) {
        // A page canvas on the same kind of device measures and draws each
        // text with wx's own calls.
        PatternedPicture byWx(kWidth, kHeight), screen(kWidth, kHeight);
        std::vector<int32_t> expected, actual;
        {
            WxCanvas canvas(byWx.Dc(), WxCanvas::PageUnits{});
            DrawTexts(canvas, font, expected);
        }
        {
            WxCanvas canvas(screen.Dc());
            DrawTexts(canvas, font, actual);
        }
        EXPECT_EQ(actual, expected) << Describe(font);
        const std::optional<wxPoint> first = FirstDifference(byWx.Image(), screen.Image());
        EXPECT_FALSE(first) << Describe(font) << ": first different pixel " << first->x << "," << first->y;
    }
}

namespace {

wxColour ToWx(Color c) { return wxColour(c.red, c.green, c.blue); }

// One drawing step, on the screen canvas and as plain wx calls set the
// device up for it.
struct Step {
    std::function<void(WxCanvas&, wxDC&)> onCanvas;
    std::function<void(wxDC&)> byWx;
};

Step RectangleIn(Pen pen, Brush brush, Rect r)
{
    return {[=](WxCanvas& c, wxDC&) {
                c.SelectPen(pen);
                c.SelectBrush(brush);
                c.Rectangle(r);
            },
            [=](wxDC& dc) {
                dc.SetPen(wxPen(ToWx(pen.color), std::max(1, pen.width)));
                dc.SetBrush(brush.style == BrushStyle::Hollow ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(brush.color)));
                dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
            }};
}

Step EllipseIn(Pen pen, Brush brush, Rect r)
{
    return {[=](WxCanvas& c, wxDC&) {
                c.SelectPen(pen);
                c.SelectBrush(brush);
                c.Ellipse(r);
            },
            [=](wxDC& dc) {
                dc.SetPen(wxPen(ToWx(pen.color), std::max(1, pen.width)));
                dc.SetBrush(brush.style == BrushStyle::Hollow ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(brush.color)));
                dc.DrawEllipse(r.left, r.top, r.Width() - 1, r.Height() - 1);
            }};
}

Step TriangleIn(Pen pen, Brush brush, Point a, Point b, Point c)
{
    return {[=](WxCanvas& canvas, wxDC&) {
                canvas.SelectPen(pen);
                canvas.SelectBrush(brush);
                const Point points[] = {a, b, c};
                canvas.Polygon(points);
            },
            [=](wxDC& dc) {
                dc.SetPen(wxPen(ToWx(pen.color), std::max(1, pen.width)));
                dc.SetBrush(brush.style == BrushStyle::Hollow ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(brush.color)));
                const wxPoint points[] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
                dc.DrawPolygon(3, points, 0, 0, wxODDEVEN_RULE);
            }};
}

// An arc sets a hollow brush of its own.
Step ArcIn(Pen pen, Rect box, Point start, Point end)
{
    return {[=](WxCanvas& c, wxDC&) {
                c.SelectPen(pen);
                c.Arc(box, start, end);
            },
            [=](wxDC& dc) {
                dc.SetPen(wxPen(ToWx(pen.color), std::max(1, pen.width)));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                const ArcAngles angles = ArcRadialAngles(box, start, end);
                dc.DrawEllipticArc(box.left, box.top, box.Width() - 1, box.Height() - 1, angles.start, angles.end);
            }};
}

// A fill sets a hollow pen and its own brush.
Step FillIn(Color color, Rect r)
{
    return {[=](WxCanvas& c, wxDC&) { c.FillRect(r, SolidBrush(color)); },
            [=](wxDC& dc) {
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(ToWx(color)));
                dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
            }};
}

// A focus frame sets a dotted pen and a hollow brush.
Step FocusFrameIn(Rect r)
{
    return {[=](WxCanvas& c, wxDC&) { c.DrawFocusRect(r); },
            [=](wxDC& dc) {
                dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
            }};
}

// An opaque text cell sets a hollow pen and a brush in the background
// colour; the text itself as the page canvas draws it with wx's calls.
Step OpaqueTextAt(Point at, const std::string& text)
{
    const auto draw = [=](WxCanvas& c) {
        c.SetBkMode(BkMode::Opaque);
        c.SetBkColor(Rgb(120, 220, 120));
        c.TextOut(at.x, at.y, text);
    };
    return {[=](WxCanvas& c, wxDC&) { draw(c); }, [=](wxDC& dc) {
                WxCanvas page(dc, WxCanvas::PageUnits{});
                draw(page);
            }};
}

// Whoever holds the device may set a pen and brush of its own between
// two of the canvas's shapes.
Step CallerSetsPenAndBrush()
{
    const auto set = [](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(0, 0, 255), 3));
        dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
    };
    return {[=](WxCanvas&, wxDC& dc) { set(dc); }, set};
}

} // namespace

TEST(WxCanvasDeviceCalls, ShapesBetweenDirectlySetPensAndBrushesHaveTheirOwn)
{
    const Pen grey{1, Rgb(90, 90, 90)}, red{2, Rgb(220, 30, 30)}, thin{0, Rgb(10, 10, 10)};
    const Brush yellow = SolidBrush(Rgb(250, 240, 10)), hollow = HollowBrush();
    const std::vector<Step> steps = {
        RectangleIn(grey, yellow, {10, 10, 40, 30}),
        FillIn(Rgb(200, 0, 0), {50, 10, 70, 30}),
        RectangleIn(grey, yellow, {80, 10, 110, 30}),
        FocusFrameIn({120, 10, 150, 30}),
        RectangleIn(grey, yellow, {160, 10, 190, 30}),
        OpaqueTextAt({200, 10}, "123"),
        RectangleIn(grey, yellow, {240, 10, 270, 30}),
        EllipseIn(grey, yellow, {10, 40, 30, 60}),
        CallerSetsPenAndBrush(),
        EllipseIn(grey, yellow, {40, 40, 60, 60}),
        CallerSetsPenAndBrush(),
        TriangleIn(grey, yellow, {70, 60}, {90, 40}, {110, 60}),
        ArcIn(red, {120, 40, 160, 80}, {160, 60}, {120, 60}),
        RectangleIn(red, yellow, {170, 40, 200, 70}),
        RectangleIn(red, hollow, {210, 40, 240, 70}),
        RectangleIn(red, yellow, {250, 40, 280, 70}),
        EllipseIn(thin, hollow, {10, 90, 40, 120}),
        RectangleIn(thin, yellow, {50, 90, 80, 120}),
        EllipseIn(red, yellow, {90, 90, 100, 100}),
        FillIn(Rgb(250, 240, 10), {110, 90, 130, 120}),
        RectangleIn(red, yellow, {140, 90, 170, 120}),
        EllipseIn(red, yellow, {180, 90, 190, 100}),
    };

    PatternedPicture byWx(kWidth, kHeight), screen(kWidth, kHeight);
    byWx.Dc().GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE);
    for (const Step& step : steps)
        step.byWx(byWx.Dc());
    {
        WxCanvas canvas(screen.Dc());
        for (const Step& step : steps)
            step.onCanvas(canvas, screen.Dc());
    }
    const std::optional<wxPoint> first = FirstDifference(byWx.Image(), screen.Image());
    EXPECT_FALSE(first) << "first different pixel " << first->x << "," << first->y;
}

namespace {

// A line one pixel long, a dot, is the device's DrawPoint of the pen.
struct DotCase {
    std::string what;
    std::function<void(wxDC&)> setUp; // on both devices before drawing
};

// Device states under which the screen canvas must still draw as wx does.
std::vector<DotCase> DeviceStates()
{
    return {
        {"plain", [](wxDC&) {}},
        {"clipped", [](wxDC& dc) { dc.SetClippingRegion(20, 15, 30, 25); }},
        {"clipped wide", [](wxDC& dc) { dc.SetClippingRegion(20, 15, 130, 90); }},
        {"shifted", [](wxDC& dc) { dc.SetDeviceOrigin(7, -3); }},
        {"scaled", [](wxDC& dc) { dc.SetUserScale(2, 3); }},
        {"logically scaled", [](wxDC& dc) { dc.SetLogicalScale(0.5, 2); }},
        {"inverting", [](wxDC& dc) { dc.SetLogicalFunction(wxINVERT); }},
        {"and-inverting", [](wxDC& dc) { dc.SetLogicalFunction(wxAND_INVERT); }},
        {"no-op", [](wxDC& dc) { dc.SetLogicalFunction(wxNO_OP); }},
        {"xor", [](wxDC& dc) { dc.SetLogicalFunction(wxXOR); }},
    };
}

} // namespace

TEST(WxCanvasDeviceCalls, DotsAreTheDevicesOwnPoints)
{
    const std::vector<Pen> pens = {
        {1, Rgb(0, 0, 0)}, {0, Rgb(200, 30, 90)}, {1, Rgb(255, 255, 255)}, {1, Rgb(7, 250, 128)}};
    for (const DotCase& c : DeviceStates()) {
        PatternedPicture byWx(kWidth, kHeight), screen(kWidth, kHeight);
        c.setUp(byWx.Dc());
        c.setUp(screen.Dc());
        byWx.Dc().GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE);
        {
            WxCanvas canvas(screen.Dc());
            int n = 0;
            for (const Pen& pen : pens) {
                canvas.SelectPen(pen);
                byWx.Dc().SetPen(wxPen(ToWx(pen.color), 1));
                // Dots everywhere, across the clip's edges and off the
                // picture; each line's one drawn pixel is its start.
                for (int y = -2; y < kHeight; y += 13)
                    for (int x = -1 + n; x < kWidth; x += 11) {
                        // Right, up or down to the right by turns.
                        const Point steps[] = {{x + 1, y}, {x, y - 1}, {x + 1, y + 1}};
                        const Point to = steps[(x + y + 300) % 3];
                        canvas.MoveTo(x, y);
                        canvas.LineTo(to.x, to.y);
                        byWx.Dc().DrawPoint(x, y);
                    }
                // A shape between dots sets the canvas's brush.
                canvas.Rectangle({40 + 5 * n, 40, 60 + 5 * n, 60});
                byWx.Dc().SetBrush(*wxWHITE_BRUSH);
                byWx.Dc().DrawRectangle(40 + 5 * n, 40, 20, 20);
                ++n;
            }
        }
        const std::optional<wxPoint> first = FirstDifference(byWx.Image(), screen.Image());
        EXPECT_FALSE(first) << c.what << ": first different pixel " << first->x << "," << first->y;
    }
}

namespace {

// Texts clipped to their boxes between unclipped texts, lines, dots, fills
// and outlines that cross the boxes: whatever is drawn after a clipped text
// shows whether its clip is gone.
void DrawClippedTexts(Canvas& canvas, const Font& font)
{
    canvas.SelectFont(font);
    canvas.SetTextColor(Rgb(30, 60, 160));
    canvas.SelectPen({1, Rgb(200, 40, 40)});
    canvas.SelectBrush(SolidBrush(Rgb(240, 230, 120)));
    const std::string label = "Hauptleitung PE-HD DN 150 Wasser";
    for (int32_t row = 0; row < 4; ++row) {
        const int32_t top = 5 + row * 48;
        canvas.SetBkMode(row % 2 ? BkMode::Opaque : BkMode::Transparent);
        canvas.SetBkColor(Rgb(150, 230, 150));
        Rect box{20 + row * 9, top, 90 + row * 9, top + 22};
        canvas.DrawText(label, box, DT_WORDBREAK | DT_CENTER);
        canvas.MoveTo(0, top + 6);
        canvas.LineTo(kWidth, top + 9);
        canvas.MoveTo(30 + row, top + 12);
        canvas.LineTo(31 + row, top + 12);
        canvas.FillRect({60, top + 15, 140, top + 19}, SolidBrush(Rgb(20, 160, 200)));
        canvas.Rectangle({80, top - 2, 130, top + 30});
        canvas.SetBkMode(BkMode::Transparent);
        canvas.TextOut(70, top + 3, label);
        Rect single{150, top, 200, top + 14};
        canvas.DrawText(label, single, DT_SINGLELINE);
        canvas.DrawText("ohne Rand", single, DT_SINGLELINE | DT_NOCLIP | DT_RIGHT);
        canvas.MoveTo(140, top + 4);
        canvas.LineTo(kWidth - 10, top + 30);
    }
}

} // namespace

TEST(WxCanvasDeviceCalls, ClippedTextsLeaveTheDeviceAsWxsClipperLeavesIt)
{
    Font turned = PointFont(80, "Arial", 96);
    turned.escapement = 300;
    const std::vector<DotCase> cases = {
        {"plain", [](wxDC&) {}},
        {"clipped by the caller", [](wxDC& dc) { dc.SetClippingRegion(40, 12, 200, 150); }},
        {"shifted", [](wxDC& dc) { dc.SetDeviceOrigin(7, -3); }},
    };
    for (const Font& font : {PointFont(80, "Arial", 96), turned}) {
        for (const DotCase& c : cases) {
            // The page canvas clips its texts with wx's own clipper.
            PatternedPicture byWx(kWidth, kHeight), screen(kWidth, kHeight);
            c.setUp(byWx.Dc());
            c.setUp(screen.Dc());
            {
                WxCanvas canvas(byWx.Dc(), WxCanvas::PageUnits{});
                DrawClippedTexts(canvas, font);
            }
            {
                WxCanvas canvas(screen.Dc());
                DrawClippedTexts(canvas, font);
            }
            const std::string what = c.what + ", " + Describe(font);
            wxRect byWxClip, screenClip;
            EXPECT_EQ(screen.Dc().GetClippingBox(screenClip), byWx.Dc().GetClippingBox(byWxClip)) << what;
            EXPECT_EQ(screenClip, byWxClip) << what;
            const std::optional<wxPoint> first = FirstDifference(byWx.Image(), screen.Image());
            EXPECT_FALSE(first) << what << ": first different pixel " << first->x << "," << first->y;
        }
    }
}

namespace {

// Lines of one pixel width, 1 to 50 pixels long, from centres spread over the
// picture and past its edges, in sixteen directions each: along the axes, on
// the diagonals, shallow and steep; pens of width 0 and 1 in changing colours.
void DrawThinLines(Canvas& canvas)
{
    for (int32_t length = 1; length <= 50; ++length) {
        const Point centre{(length * 37) % (kWidth + 20) - 10, (length * 53) % (kHeight + 20) - 10};
        const int32_t k = length * 2 / 5, l = length;
        const Point ends[] = {{l, 0}, {l, k},  {l, l},   {k, l},   {0, l},   {-k, l},  {-l, l},  {-l, k},
                              {-l, 0}, {-l, -k}, {-l, -l}, {-k, -l}, {0, -l}, {k, -l}, {l, -l}, {l, -k}};
        int32_t n = 0;
        for (const Point& end : ends) {
            canvas.SelectPen({n % 2, Rgb(static_cast<uint8_t>(length * 41 + n * 17), static_cast<uint8_t>(n * 53),
                                         static_cast<uint8_t>(255 - length * 5))});
            canvas.MoveTo(centre.x, centre.y);
            canvas.LineTo(centre.x + end.x, centre.y + end.y);
            ++n;
        }
        // A focus frame between lines sets a dotted pen.
        if (length == 25)
            canvas.DrawFocusRect({40, 30, 260, 170});
    }
    // A filled shape between lines sets a brush of its own.
    canvas.SelectBrush(SolidBrush(Rgb(250, 240, 10)));
    canvas.Rectangle({100, 60, 130, 90});
    canvas.MoveTo(90, 75);
    canvas.LineTo(140, 77);
}

} // namespace

TEST(WxCanvasDeviceCalls, ThinLinesAreTheDevicesOwnLines)
{
    for (const DotCase& c : DeviceStates()) {
        // The page canvas draws each line with the device's own DrawLine.
        PatternedPicture byWx(kWidth, kHeight), screen(kWidth, kHeight);
        c.setUp(byWx.Dc());
        c.setUp(screen.Dc());
        {
            WxCanvas canvas(byWx.Dc(), WxCanvas::PageUnits{});
            DrawThinLines(canvas);
        }
        {
            WxCanvas canvas(screen.Dc());
            DrawThinLines(canvas);
        }
        const std::optional<wxPoint> first = FirstDifference(byWx.Image(), screen.Image());
        EXPECT_FALSE(first) << c.what << ": first different pixel " << first->x << "," << first->y;
    }
}
