// The drawing's picture for the clipboard: placed objects only, framed by
// their box times the zoom, and a bitmap that never passes 8192 pixels a
// side.

#include "tests/catalog/SymbolFixtures.h"
#include "tests/document/DocumentFixtures.h"

#include "view/BlueprintPicture.h"
#include "platform/RecordingCanvas.h"

#include <gmock/gmock.h>

#include <regex>

using namespace document_fixtures;
using namespace symbol_fixtures;

namespace {

class BlueprintPictureTest : public DocumentTest {
protected:
    CBrenvikCADDoc doc;
};

// Returns the value of the named attribute on the svg element, or (none) if the regex finds none,
// so a missing attribute fails with a readable value.
std::string Attribute(const std::string& svg, const std::string& name)
{
    std::smatch match;
    const std::regex pattern("<svg[^>]* " + name + "=\"([^\"]*)\"");
    return std::regex_search(svg, match, pattern) ? match[1].str() : std::string("(none)");
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    // Restarting the search one character past each match also counts overlapping occurrences.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST_F(BlueprintPictureTest, OnlyTheObjectsAreDrawnFramedByTheirBoxTimesTheZoom)
{
    CLibraryObject& box = AddLibrary(1, 1000, 100);
    Place(doc, box, 0, 0);
    Place(doc, box, 3000, 500);
    // Neither the info box nor the free text, though placed at x = -5000, may widen the frame or
    // appear in the picture.
    doc.Objects().back()->m_bShowInfoBox = 1;
    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_strText = "free text";
    doc.Texts().back()->m_dX = -5000;
    doc.m_dZoom = 0.5;

    const BlueprintPicture picture(doc);
    // The objects span 0 to 4000 across and 0 to 600 down, which at zoom 0.5 is 2000 by 300.
    EXPECT_EQ(picture.Frame(), (platform::Rect{0, 0, 2000, 300}));
    const std::string svg = picture.Svg();
    EXPECT_EQ(Attribute(svg, "viewBox"), "0 0 2000 300");
    EXPECT_EQ(Count(svg, "<line "), 8u) << svg;  // four edges of each box
    EXPECT_EQ(Count(svg, "<text"), 0u);
    EXPECT_EQ(Count(svg, "free text"), 0u);
    EXPECT_EQ(picture.BitmapSize(), (platform::Size{2000, 300}));
}

TEST_F(BlueprintPictureTest, AnEmptyDrawingIsStillAPicture)
{
    const BlueprintPicture picture(doc);
    EXPECT_TRUE(picture.Frame().IsEmpty());
    // With nothing placed, the picture falls back to a one-pixel area, and drawing it still makes
    // exactly one fill.
    EXPECT_EQ(Attribute(picture.Svg(), "viewBox"), "0 0 1 1");
    EXPECT_EQ(picture.BitmapSize(), (platform::Size{1, 1}));
    platform::RecordingCanvas canvas;
    picture.DrawBitmap(canvas);
    ASSERT_EQ(canvas.Records().size(), 1u);
    EXPECT_EQ(canvas.Records()[0].op, Op::FillRect);
}

TEST_F(BlueprintPictureTest, TheBitmapShrinksEvenlyToAtMost8192PixelsASide)
{
    struct Case {
        double width, height, zoom;
        platform::Size bitmap;
    };
    // Both sides are scaled by the one factor that brings the longer side to 8192, then rounded.
    // The third case, 500 by 20000 pixels, scales by 0.4096 to 204.8 and is shown as 205. The last
    // case keeps at least one pixel of height even though its scaled height rounds toward zero.
    const Case cases[] = {
        {8192, 100, 1.0, {8192, 100}},
        {20000, 1000, 1.0, {8192, 410}},     // 1000 * 8192 / 20000 = 409.6
        {1000, 40000, 0.5, {205, 8192}},      // 500 x 20000 pixels
        {1e7, 1e7, 1.0, {8192, 8192}},
        {1e9, 10, 100.0, {8192, 1}},           // beyond int pixels, still a bitmap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.zoom);
        DrawingBuilder::KeepObjects(doc);
        FreeLibraryDatabase();
        Place(doc, AddLibrary(1, c.width, c.height), 0, 0);
        doc.m_dZoom = c.zoom;
        const BlueprintPicture picture(doc);
        EXPECT_EQ(picture.BitmapSize(), c.bitmap);

        platform::RecordingCanvas canvas;
        picture.DrawBitmap(canvas);
        // Every line end must lie inside the bitmap, so the scaled drawing stays within its edges
        // even in the huge cases.
        for (const auto& [from, to] : Lines(canvas)) {
            for (const platform::Point p : {from, to}) {
                EXPECT_GE(p.x, 0);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.x, c.bitmap.cx);
                EXPECT_LE(p.y, c.bitmap.cy);
            }
        }
    }
}

TEST_F(BlueprintPictureTest, TheBitmapStartsAtTheObjectsCorner)
{
    CLibraryObject& box = AddLibrary(1, 1000, 100);
    Place(doc, box, -2000, 400);
    Place(doc, box, 0, 1000);
    doc.m_dZoom = 0.1;
    const BlueprintPicture picture(doc);
    // The boxes span -2000 to 1000 across and 400 to 1100 down, which at zoom 0.1 is -200 to 100
    // by 40 to 110.
    EXPECT_EQ(picture.Frame(), (platform::Rect{-200, 40, 100, 110}));
    EXPECT_EQ(picture.BitmapSize(), (platform::Size{300, 70}));
    platform::RecordingCanvas canvas;
    picture.DrawBitmap(canvas);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 8u);
    // The box starts inverted at the int extremes so that the first point sets all four edges.
    platform::Rect drawn{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& [from, to] : lines) {
        for (const platform::Point p : {from, to}) {
            drawn.left = std::min(drawn.left, p.x);
            drawn.top = std::min(drawn.top, p.y);
            drawn.right = std::max(drawn.right, p.x);
            drawn.bottom = std::max(drawn.bottom, p.y);
        }
    }
    // The frame's corner (-200, 40) is moved to the bitmap origin, so the lines span 0 to 300 by 0
    // to 70.
    EXPECT_EQ(drawn, (platform::Rect{0, 0, 300, 70}));
}

} // namespace
