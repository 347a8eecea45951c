// The wx backend drawn onto a bitmap and read back pixel by pixel: the GDI
// rules must hold on real pixels, not just in the coordinates handed over.

#include "platform/wx/WxCanvas.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <array>
#include <functional>
#include <memory>

using namespace platform;

namespace {

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kRed = Rgb(255, 0, 0);

// A white bitmap to draw on; Image() reads back what was drawn.
class Surface {
public:
    explicit Surface(int width = 200, int height = 200) : m_bitmap(width, height, 24)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }
    wxDC& Dc() { return m_dc; }
    wxImage Image()
    {
        m_dc.SelectObject(wxNullBitmap);
        wxImage image = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        return image;
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

// The box around the non-white pixels, or an empty rect when there are none.
Rect InkBox(const wxImage& image, Rect area)
{
    Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!IsWhite(image, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.IsEmpty() ? Rect{} : box;
}

Font CharHeight(int32_t pixels, int32_t escapement = 0)
{
    Font font;
    font.height = -pixels;
    font.escapement = escapement;
    return font;
}

} // namespace

TEST(WxCanvas, RectanglesAndFillsLeaveOutTheRightAndBottomEdge)
{
    Surface surface;
    {
        WxCanvas canvas(surface.Dc());
        canvas.SelectBrush(HollowBrush());
        canvas.Rectangle({2, 2, 12, 8});
        canvas.FillRect({20, 2, 30, 8}, SolidBrush(kBlack));
        canvas.FrameRect({40, 2, 50, 8}, SolidBrush(kBlack));
        canvas.Ellipse({60, 2, 72, 14});
    }
    const wxImage image = surface.Image();
    EXPECT_EQ(InkBox(image, {0, 0, 15, 15}), (Rect{2, 2, 12, 8}));
    EXPECT_TRUE(IsWhite(image, 5, 5)); // hollow
    EXPECT_EQ(InkBox(image, {15, 0, 35, 15}), (Rect{20, 2, 30, 8}));
    EXPECT_TRUE(IsBlack(image, 25, 5));
    EXPECT_EQ(InkBox(image, {35, 0, 55, 15}), (Rect{40, 2, 50, 8}));
    EXPECT_TRUE(IsWhite(image, 45, 5));
    EXPECT_EQ(InkBox(image, {55, 0, 80, 20}), (Rect{60, 2, 72, 14}));
}

TEST(WxCanvas, OnePixelLinesAreCrispAndLeaveOutTheirLastPixel)
{
    Surface surface;
    {
        WxCanvas canvas(surface.Dc());
        canvas.MoveTo(10, 20);
        canvas.LineTo(30, 20);
        canvas.LineTo(30, 40);
        canvas.MoveTo(50, 50);
        canvas.LineTo(90, 63); // a slope: Cairo would grey its edges
        const std::array polyline{Point{100, 10}, Point{120, 10}, Point{120, 30}};
        canvas.Polyline(polyline);
    }
    const wxImage image = surface.Image();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 130; ++x)
            ASSERT_TRUE(IsWhite(image, x, y) || IsBlack(image, x, y)) << "grey at " << x << "," << y;
    EXPECT_TRUE(IsBlack(image, 10, 20));
    EXPECT_TRUE(IsBlack(image, 29, 20));
    EXPECT_TRUE(IsBlack(image, 30, 20)); // the second line starts here
    EXPECT_TRUE(IsBlack(image, 30, 39));
    EXPECT_TRUE(IsWhite(image, 30, 40));
    // The last pixel drawn is (89, 63), the one before the end (90, 63).
    EXPECT_EQ(InkBox(image, {45, 45, 95, 70}), (Rect{50, 50, 90, 64}));
    EXPECT_TRUE(IsBlack(image, 120, 29));
    EXPECT_TRUE(IsWhite(image, 120, 30));
}

TEST(WxCanvas, ArcRunsCounterClockwiseFromTheStartRadialToTheEndRadial)
{
    // Box 40..79: centre (60, 60). Start on the east radial, end on the north
    // one (both points far off the ellipse): only the upper right quarter.
    Surface surface;
    {
        WxCanvas canvas(surface.Dc());
        canvas.Arc({40, 40, 81, 81}, {200, 60}, {60, 0});
    }
    const wxImage image = surface.Image();
    const Rect ink = InkBox(image, {0, 0, 200, 200});
    EXPECT_NEAR(ink.left, 60, 1);
    EXPECT_NEAR(ink.right, 81, 1);
    EXPECT_NEAR(ink.top, 40, 1);
    EXPECT_NEAR(ink.bottom, 61, 1);
    EXPECT_FALSE(IsWhite(image, 74, 46)); // on the circle at 45 degrees
}

// A zoomed-out symbol's arc may get a box one pixel wide or high: its
// ellipse is then a line (or a dot), drawn without wx failing on an ellipse
// of no size.
TEST(WxCanvas, AnArcOfOnePixelWidthOrHeightIsALine)
{
    Surface surface;
    {
        WxCanvas canvas(surface.Dc());
        canvas.Arc({20, 20, 21, 21}, {40, 20}, {20, 0});
        canvas.Arc({50, 20, 51, 40}, {60, 30}, {50, 0});
        canvas.Arc({80, 20, 100, 21}, {100, 20}, {90, 0});
    }
    const wxImage image = surface.Image();
    EXPECT_EQ(InkBox(image, {10, 10, 30, 30}), (Rect{20, 20, 21, 21}));
    EXPECT_EQ(InkBox(image, {40, 10, 70, 50}), (Rect{50, 20, 51, 40}));
    EXPECT_EQ(InkBox(image, {70, 10, 110, 30}), (Rect{80, 20, 100, 21}));
}

TEST(WxCanvas, TextAtBottomRightEndsAtTheReferencePoint)
{
    Surface surface;
    Size extent;
    {
        WxCanvas canvas(surface.Dc());
        canvas.SelectFont(CharHeight(20));
        canvas.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        canvas.TextOut(150, 100, "Hxg");
        extent = canvas.GetTextExtent("Hxg");
    }
    const wxImage image = surface.Image();
    const Rect ink = InkBox(image, {0, 0, 200, 200});
    ASSERT_FALSE(ink.IsEmpty());
    // Glyphs sit inside their cell: ink ends a few pixels short at most.
    EXPECT_LE(ink.right, 150);
    EXPECT_GE(ink.right, 146);
    EXPECT_LE(ink.bottom, 100);
    EXPECT_GE(ink.bottom, 100 - 6); // the descender of g
    EXPECT_GE(ink.left, 150 - extent.cx);
    EXPECT_GE(ink.top, 100 - extent.cy);
}

TEST(WxCanvas, EscapementNinetyRunsUpwards)
{
    Surface surface;
    Size extent;
    {
        WxCanvas canvas(surface.Dc());
        canvas.SelectFont(CharHeight(16, 900));
        canvas.SetTextAlign(TA_LEFT | TA_BASELINE);
        canvas.TextOut(100, 180, "Upwards text");
        extent = canvas.GetTextExtent("Upwards text");
    }
    const wxImage image = surface.Image();
    const Rect ink = InkBox(image, {0, 0, 200, 200});
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(ink.Height(), 3 * ink.Width());
    // Starts at the reference point and climbs by the text's width; the
    // baseline is the vertical through the point, the letters left of it.
    EXPECT_LE(ink.bottom, 181);
    EXPECT_GE(ink.bottom, 175);
    EXPECT_NEAR(ink.top, 180 - extent.cx, 4);
    EXPECT_LT(ink.left, 100);
    EXPECT_LE(ink.right, 100 + 6);
}

TEST(WxCanvas, OpaqueModePaintsTheTextCellInTheBackgroundColour)
{
    Surface surface;
    Size extent;
    {
        WxCanvas canvas(surface.Dc());
        canvas.SelectFont(CharHeight(14));
        canvas.SetBkColor(kRed);
        canvas.TextOut(20, 30, "ab");
        extent = canvas.GetTextExtent("ab");
        canvas.SetBkMode(BkMode::Transparent);
        canvas.TextOut(20, 80, "ab");
    }
    const wxImage image = surface.Image();
    EXPECT_EQ(InkBox(image, {0, 0, 200, 60}), (Rect{20, 30, 20 + extent.cx, 30 + extent.cy}));
    EXPECT_EQ(image.GetRed(20, 30), 255);
    EXPECT_EQ(image.GetGreen(20, 30), 0);
    EXPECT_TRUE(IsWhite(image, 20, 80));
}

// Texts one after another, each in its own colour and size: every run
// shows in its colour and at its size, whatever the runs before it set.
TEST(WxCanvas, EachTextRunHasItsOwnColourAndFont)
{
    struct Run {
        Color color;
        int32_t height;
        int32_t top;
        BkMode mode;
    };
    const std::array<Run, 4> runs{{{kRed, 24, 10, BkMode::Transparent},
                                   {Rgb(0, 0, 255), 12, 60, BkMode::Transparent},
                                   {Rgb(0, 160, 0), 30, 100, BkMode::Opaque},
                                   {kBlack, 16, 160, BkMode::Transparent}}};
    // The screen canvas draws texts through its kept layout, a page canvas
    // through the DC and its text colour.
    for (const bool page : {false, true}) {
        Surface surface;
        std::array<Size, 4> extents{};
        {
            auto made = page ? std::make_unique<WxCanvas>(surface.Dc(), WxCanvas::PageUnits{})
                             : std::make_unique<WxCanvas>(surface.Dc());
            WxCanvas& canvas = *made;
            canvas.SetBkColor(Rgb(255, 255, 0));
            for (std::size_t i = 0; i < runs.size(); ++i) {
                canvas.SelectFont(CharHeight(runs[i].height));
                canvas.SetTextColor(runs[i].color);
                canvas.SetBkMode(runs[i].mode);
                canvas.TextOut(10, runs[i].top, "HHH");
                extents[i] = canvas.GetTextExtent("HHH");
            }
        }
        const wxImage image = surface.Image();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run& run = runs[i];
            const int32_t bottom = run.top + extents[i].cy;
            const Rect ink = InkBox(image, {0, run.top, 200, bottom});
            ASSERT_FALSE(ink.IsEmpty()) << i << (page ? " page" : "");
            EXPECT_LE(ink.right, 10 + extents[i].cx) << i;
            EXPECT_GE(ink.Height(), run.height * 6 / 10) << i;
            EXPECT_LE(ink.Height(), extents[i].cy) << i;
            // The stems of the letters are the run's colour.
            bool found = false;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x)
                    found = found || (image.GetRed(x, y) == run.color.red && image.GetGreen(x, y) == run.color.green &&
                                      image.GetBlue(x, y) == run.color.blue);
            EXPECT_TRUE(found) << i << (page ? " page" : "");
        }
    }
}

TEST(WxCanvas, FontHeightsArePixelsOfTheDevice)
{
    Surface surface;
    WxCanvas canvas(surface.Dc());
    if (canvas.LogPixelsY() == 96) {
        // 8 points on a 96-dpi device: character height 11, cell 13 (Arial).
        canvas.SelectFont(PointFont(80, "Arial", canvas.LogPixelsY()));
        EXPECT_EQ(canvas.GetTextExtent("X").cy, 13);
    }
    canvas.SelectFont(CharHeight(100));
    EXPECT_NEAR(canvas.GetTextExtent("X").cy, 115, 5); // cell = 1.15 character heights
    Font cell;
    cell.height = 50;
    canvas.SelectFont(cell);
    EXPECT_NEAR(canvas.GetTextExtent("X").cy, 50, 1);
}

TEST(WxCanvas, DrawTextWrapsWithTheDeviceFont)
{
    Surface surface;
    WxCanvas canvas(surface.Dc());
    canvas.SelectFont(CharHeight(12));
    const int32_t line = canvas.GetTextExtent("x").cy;
    const int32_t word = canvas.GetTextExtent("Connection").cx;
    Rect rect{0, 0, word + 2, 0};
    EXPECT_EQ(canvas.DrawText("Connection point", rect, DT_CALCRECT | DT_WORDBREAK | DT_CENTER), 2 * line);
    EXPECT_EQ(rect, (Rect{0, 0, word, 2 * line}));
}

// Draws one of everything into canvas-pattern.png in the build folder, for a
// look by eye (docs/canvas-pattern.png is a copy).
TEST(WxCanvas, PatternPicture)
{
    Surface surface(420, 260);
    {
        WxCanvas canvas(surface.Dc());
        const auto cross = [&](int32_t x, int32_t y) {
            const Pen previous = canvas.SelectPen(Pen{1, kRed});
            canvas.MoveTo(x - 4, y);
            canvas.LineTo(x + 5, y);
            canvas.MoveTo(x, y - 4);
            canvas.LineTo(x, y + 5);
            canvas.SelectPen(previous);
        };

        canvas.SelectBrush(HollowBrush());
        canvas.Rectangle({10, 10, 60, 40});
        canvas.SelectPen(Pen{2, Rgb(0, 0, 255)});
        canvas.Rectangle({70, 10, 120, 40});
        canvas.SelectPen(Pen{});
        canvas.SelectBrush(SolidBrush(Rgb(92, 92, 255)));
        canvas.Ellipse({130, 10, 160, 40});
        canvas.SelectBrush(SolidBrush(Rgb(0, 255, 0)));
        const std::array arrow{Point{170, 25}, Point{190, 15}, Point{190, 35}};
        canvas.Polygon(arrow);
        canvas.Arc({200, 10, 240, 50}, {300, 30}, {220, 0});   // upper right quarter
        canvas.Arc({250, 10, 290, 50}, {270, 0}, {300, 30});   // three quarters
        const std::array zigzag{Point{300, 40}, Point{310, 10}, Point{320, 40}, Point{330, 10}};
        canvas.Polyline(zigzag);
        canvas.Draw3dRect({340, 10, 380, 40}, Rgb(255, 255, 255), Rgb(128, 128, 128));
        canvas.DrawFocusRect({385, 10, 410, 40});
        canvas.SetBkColor(Rgb(255, 255, 255)); // Draw3dRect left its grey there

        canvas.SelectFont(PointFont(80, "Arial", canvas.LogPixelsY()));
        const unsigned aligns[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_TOP, TA_RIGHT | TA_BOTTOM, TA_CENTER | TA_BASELINE};
        int32_t x = 60;
        for (const unsigned align : aligns) {
            canvas.SetTextAlign(align);
            canvas.TextOut(x, 80, "Align Hg");
            cross(x, 80);
            x += 100;
        }

        canvas.SetTextAlign(TA_CENTER | TA_TOP);
        canvas.SetBkMode(BkMode::Transparent);
        canvas.SelectFont(CharHeight(11, 900));
        canvas.TextOut(30, 170, "upwards 90");
        cross(30, 170);
        canvas.SelectFont(CharHeight(11, 450));
        canvas.TextOut(80, 200, "turned 45");
        cross(80, 200);

        canvas.SelectFont(PointFont(80, "Arial", canvas.LogPixelsY()));
        Rect box{0, 0, 10000, 10000};
        const std::string info = "648 207 5113\nPE-Rohr d125 SDR 11 (6000 mm)";
        canvas.DrawText(info, box, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        box.Offset(140, 120);
        box.Inflate(box.Width() / 6, box.Width() / 6);
        canvas.FillRect(box, SolidBrush(Rgb(232, 232, 232)));
        canvas.FrameRect(box, SolidBrush(Rgb(92, 92, 92)));
        box.Inflate(-box.Width() / 8, -2);
        canvas.DrawText(info, box, DT_WORDBREAK | DT_CENTER);

        canvas.SetBkMode(BkMode::Opaque);
        canvas.SetTextAlign(TA_LEFT | TA_TOP);
        const Size extent = canvas.GetTextExtent("Description");
        Rect description{300, 200, 300 + extent.cx + 4, 200 + extent.cy + 4};
        canvas.FillSolidRect(description, Rgb(255, 255, 128));
        canvas.TextOut(302, 202, "Description");
        canvas.Draw3dRect(description, Rgb(255, 255, 255), Rgb(255, 255, 0));
    }
    const wxString path = BRENVIK_PROGRAM_DIR "/../canvas-pattern.png";
    wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(surface.Image().SaveFile(path, wxBITMAP_TYPE_PNG));
}
