// The screen canvas spares the device work: texts go through a kept layout.
// What it draws and measures must stay exactly what the plain wx calls draw
// and measure.

#include "platform/wx/WxCanvas.h"

#include "PatternedPicture.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>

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
