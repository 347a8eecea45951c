// The SVG backend: a well-formed document whose frame is what was drawn,
// with the GDI geometry on pixel centres and locale-free numbers.

#include "platform/SvgCanvas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <clocale>
#include <string>

using namespace platform;

namespace {

// Returns the document even when parsing fails, so the later attribute checks also fail; the
// failure message includes the whole text.
pugi::xml_document Parse(const SvgCanvas& canvas)
{
    pugi::xml_document doc;
    const std::string text = canvas.Document();
    const pugi::xml_parse_result result = doc.load_string(text.c_str());
    EXPECT_TRUE(result) << result.description() << "\n" << text;
    return doc;
}

// A missing attribute gives an empty string, which pugixml returns for an empty attribute.
std::string Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

} // namespace

TEST(SvgCanvas, EmptyDrawingIsAOneByOnePicture)
{
    SvgCanvas canvas;
    const auto doc = Parse(canvas);
    const auto svg = doc.child("svg");
    // With nothing drawn, the frame is one by one rather than zero sized.
    EXPECT_EQ(Attr(svg, "viewBox"), "0 0 1 1");
    EXPECT_EQ(Attr(svg, "width"), "1");
    EXPECT_TRUE(svg.first_child().empty());
}

TEST(SvgCanvas, FrameIsTheBoxAroundWhatWasDrawn)
{
    SvgCanvas canvas;
    canvas.FillRect({10, 20, 30, 25}, SolidBrush(Rgb(255, 0, 0)));
    canvas.MoveTo(5, 40);
    canvas.LineTo(50, 40); // 1-pixel pen: covers x 5..50, y 40..41
    const auto doc = Parse(canvas);
    const auto svg = doc.child("svg");
    // The drawn extent is x 5 to 51 and y 20 to 41 as exclusive edges: the rectangle spans 10..30
    // by 20..25 and the line's pixels 5..50 by 40. That gives 46 by 21.
    EXPECT_EQ(Attr(svg, "viewBox"), "5 20 46 21");
    EXPECT_EQ(Attr(svg, "width"), "46");
    EXPECT_EQ(Attr(svg, "height"), "21");

    const auto rect = svg.child("rect");
    EXPECT_EQ(Attr(rect, "x"), "10");
    EXPECT_EQ(Attr(rect, "width"), "20");
    EXPECT_EQ(Attr(rect, "fill"), "#ff0000");
    const auto line = svg.child("line");
    // Line ends move half a pixel onto pixel centres: 5 becomes 5.5 and 40 becomes 40.5.
    EXPECT_EQ(Attr(line, "x1"), "5.5");
    EXPECT_EQ(Attr(line, "y2"), "40.5");
}

TEST(SvgCanvas, AFixedFrameReplacesTheBoxAndAnEmptyOneRestoresIt)
{
    SvgCanvas canvas;
    canvas.FillRect({10, 20, 30, 25}, SolidBrush(Rgb(255, 0, 0)));
    canvas.SetFrame({-5, 15, 25, 60});
    // A frame of -5..25 by 15..60 gives 30 by 45 and overrides the drawn box 10..30 by 20..25.
    EXPECT_EQ(Attr(Parse(canvas).child("svg"), "viewBox"), "-5 15 30 45");
    EXPECT_EQ(Attr(Parse(canvas).child("svg"), "height"), "45");
    canvas.SetFrame({});
    EXPECT_EQ(Attr(Parse(canvas).child("svg"), "viewBox"), "10 20 20 5");
}

TEST(SvgCanvas, OutlinesRunThroughThePixelCentresOfTheExclusiveBox)
{
    SvgCanvas canvas;
    canvas.SelectBrush(HollowBrush());
    canvas.Rectangle({0, 0, 10, 5});
    canvas.Ellipse({0, 0, 11, 7});
    const auto doc = Parse(canvas);
    const auto svg = doc.child("svg");
    const auto rect = svg.child("rect");
    // The exclusive box 0..10 is stroked through pixel centres 0.5 to 9.5, so the width is 9.
    // Likewise, the ellipse box 0..11 by 0..7 gives the centre 5.5 and radii 5 and 3.
    EXPECT_EQ(Attr(rect, "x"), "0.5");
    EXPECT_EQ(Attr(rect, "width"), "9");
    EXPECT_EQ(Attr(rect, "height"), "4");
    EXPECT_EQ(Attr(rect, "fill"), "none");
    const auto ellipse = svg.child("ellipse");
    EXPECT_EQ(Attr(ellipse, "cx"), "5.5");
    EXPECT_EQ(Attr(ellipse, "rx"), "5");
    EXPECT_EQ(Attr(ellipse, "ry"), "3");
}

TEST(SvgCanvas, ArcsRunCounterClockwiseBetweenTheRadials)
{
    const struct {
        Point start, end;
        const char* path;
    } cases[] = {
        // Right to top: a quarter, small arc, counter-clockwise (sweep 0).
        {{100, 50}, {50, 0}, "M89.5,50 A39.5,39.5 0 0 0 50,10.5"},
        // Top to right: three quarters the long way round.
        {{50, 0}, {100, 50}, "M50,10.5 A39.5,39.5 0 1 0 89.5,50"},
        // The same radial twice: the whole ellipse.
        {{100, 50}, {200, 50}, "M89.5,50 A39.5,39.5 0 1 0 10.5,50 A39.5,39.5 0 1 0 89.5,50"},
    };
    // The box 10..90 has pixel centres 10.5 to 89.5, so the centre is 50,50 and the radius 39.5.
    // Each radial is cut where it meets the ellipse, so the start at 100,50 lands on 89.5,50.
    for (const auto& c : cases) {
        SvgCanvas canvas;
        canvas.Arc({10, 10, 90, 90}, c.start, c.end);
        const auto doc = Parse(canvas);
        const auto path = doc.child("svg").child("path");
        // The whole-ellipse case is written as two half arcs because an SVG arc whose end equals
        // its start draws nothing.
        EXPECT_EQ(Attr(path, "d"), c.path);
        EXPECT_EQ(Attr(path, "fill"), "none");
    }
}

TEST(SvgCanvas, FrameRectIsFourOnePixelEdges)
{
    SvgCanvas canvas;
    canvas.FrameRect({10, 10, 20, 15}, SolidBrush(Rgb(92, 92, 92)));
    std::vector<std::string> rects;
    const auto doc = Parse(canvas);
    for (const auto& rect : doc.child("svg").children("rect"))
        rects.push_back(Attr(rect, "x") + "," + Attr(rect, "y") + " " + Attr(rect, "width") + "x" +
                        Attr(rect, "height"));
    // Top and bottom span the full width, at y 10 and 14. The sides fill only the three rows
    // between them, so no corner pixel is painted twice; the right side sits at 19, inside the
    // exclusive edge 20.
    EXPECT_EQ(rects, (std::vector<std::string>{"10,10 10x1", "10,14 10x1", "10,11 1x3", "19,11 1x3"}));
}

TEST(SvgCanvas, TextIsEscapedAnchoredTurnedAndClipped)
{
    SvgCanvas canvas;
    Font font;
    font.height = -10;
    // The escapement is in tenths of a degree, so 900 is a quarter turn. SVG's y axis points down,
    // so the rotation comes out as -90.
    font.escapement = 900;
    canvas.SelectFont(font);
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    canvas.SetBkMode(BkMode::Transparent);
    // These bytes are read one per character: 0xFC comes out as the UTF-8 pair C3 BC, and the
    // markup characters are escaped so that the parse returns them intact.
    canvas.TextOut(100, 50, "<a & \"b\"> \xFC");
    font.escapement = 0;
    canvas.SelectFont(font);
    canvas.SetBkMode(BkMode::Opaque);
    Rect box{0, 0, 30, 12};
    // Text starting with UTF8_ loses that prefix and keeps its bytes, as the group's text below
    // shows.
    canvas.DrawText("UTF8_\xE2\x82\xAC clipped text", box, DT_SINGLELINE);

    const auto doc = Parse(canvas);
    const auto svg = doc.child("svg");
    const auto text = svg.child("text");
    EXPECT_EQ(std::string(text.child_value()), "<a & \"b\"> \xC3\xBC");
    EXPECT_EQ(Attr(text, "text-anchor"), "middle");
    // With top alignment at y 50, a font of height 10 puts the baseline at 60.
    EXPECT_EQ(Attr(text, "y"), "60"); // top alignment: baseline one ascent down
    EXPECT_EQ(Attr(text, "transform"), "rotate(-90 100 50)");
    EXPECT_EQ(Attr(text, "font-size"), "10");
    EXPECT_TRUE(svg.child("polygon").empty()); // transparent: no background

    const auto group = svg.child("g");
    // The clipping rectangle is a separate clipPath whose id the group refers to.
    const std::string clipId = Attr(svg.child("clipPath"), "id");
    EXPECT_EQ(Attr(group, "clip-path"), "url(#" + clipId + ")");
    EXPECT_EQ(std::string(group.child("text").child_value()), "\xE2\x82\xAC clipped text");
    // Opaque mode paints the cell first.
    EXPECT_EQ(Attr(group.child("polygon"), "fill"), "#ffffff");
}

TEST(SvgCanvas, NumbersIgnoreTheProcessLocale)
{
    // The result is copied at once because a later setlocale call may overwrite the string it
    // points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    SvgCanvas canvas;
    canvas.MoveTo(1, 1);
    canvas.LineTo(2, 2);
    const std::string text = canvas.Document();
    // The locale is restored before the check, so a failure does not leave the comma decimal in
    // place for other tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    // A German locale writes 1,5, so finding 1.5 shows the numbers are formatted without the
    // locale.
    EXPECT_NE(text.find("x1=\"1.5\""), std::string::npos) << text;
}
