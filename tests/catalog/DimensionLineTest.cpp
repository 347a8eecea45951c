// Dimension lines on a recording canvas at 96 dpi: ticks of 2 pixels,
// arrows of 11; the 8-point label font is 11 pixels high, so the model font
// measures 5 pixels a character and 13 pixels a line.

#include "SymbolFixtures.h"

#include "catalog/DimensionLine.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

using namespace symbol_fixtures;
using platform::Point;
using platform::RecordingCanvas;

namespace {

using LineList = std::vector<std::pair<Point, Point>>;

std::vector<std::vector<Point>> Polygons(const RecordingCanvas& canvas)
{
    std::vector<std::vector<Point>> polygons;
    for (const Record& record : RecordsOf(canvas, Op::Polygon))
        polygons.push_back(record.points);
    return polygons;
}

platform::TextRun Label(const RecordingCanvas& canvas)
{
    const auto texts = RecordsOf(canvas, Op::Text);
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? platform::TextRun{} : texts[0].text;
}

TEST(DimensionLineTest, OrientationFollowsWhereTheLineRuns)
{
    struct Case {
        double px, py;
        const char* label;  // "" when nothing is drawn
    };
    // Points (100, 300) and (400, 500); horizontal shows 300, vertical 200.
    const Case cases[] = {
        {250, 200, "300 mm"}, {250, 600, "300 mm"}, {100, 200, "300 mm"}, {400, 600, "300 mm"},  // x bounds inclusive
        {50, 400, "200 mm"},  {450, 400, "200 mm"}, {50, 300, "200 mm"},  {450, 500, "200 mm"},  // y bounds inclusive
        {250, 400, ""},       {50, 200, ""},        {250, 300, ""},       {100, 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        RecordingCanvas canvas;
        DrawDimensionLine(canvas, 100, 300, 400, 500, c.px, c.py, 300, 200, 0);
        if (*c.label == '\0') {
            EXPECT_TRUE(canvas.Records().empty());
        } else {
            EXPECT_EQ(Label(canvas).text, c.label);
        }
    }
}

TEST(DimensionLineTest, HorizontalAboveThePoints)
{
    RecordingCanvas canvas;
    const platform::CanvasState before = canvas.State();
    // Given right to left: the points are ordered first.
    DrawDimensionLine(canvas, 400.7, 300.2, 100.4, 310.9, 250, 200.6, 1234, 0, 1);

    const LineList lines = {{{100, 310}, {100, 198}}, {{400, 300}, {400, 198}}, {{100, 200}, {400, 200}}};
    EXPECT_EQ(Lines(canvas), lines);

    const platform::TextRun label = Label(canvas);
    EXPECT_EQ(label.text, "123.4 cm");
    // Centred at 100 + trunc(150.15), above the line (points below it).
    EXPECT_EQ(label.reference, (Point{250, 200 - 13}));
    EXPECT_EQ(label.align, platform::TA_CENTER | platform::TA_TOP);
    EXPECT_EQ(label.escapement, 0);
    const Record text = RecordsOf(canvas, Op::Text).at(0);
    EXPECT_EQ(text.state.bkMode, platform::BkMode::Transparent);
    EXPECT_EQ(text.state.font, platform::PointFont(80, "Arial", 96));

    const std::vector<std::vector<Point>> arrows = {{{100, 200}, {111, 198}, {111, 202}},
                                                    {{400, 200}, {389, 198}, {389, 202}}};
    EXPECT_EQ(Polygons(canvas), arrows);

    // Font, alignment and background mode are back as they were.
    EXPECT_EQ(canvas.State().font, before.font);
    EXPECT_EQ(canvas.State().textAlign, before.textAlign);
    EXPECT_EQ(canvas.State().bkMode, before.bkMode);
}

TEST(DimensionLineTest, BelowThePointsTheLabelHangsUnderTheLine)
{
    RecordingCanvas canvas;
    DrawDimensionLine(canvas, 100, 300, 400, 300, 250, 380, 3000, 0, 0);
    EXPECT_EQ(Lines(canvas).at(0), std::make_pair(Point{100, 300}, Point{100, 382}));
    EXPECT_EQ(Label(canvas).reference, (Point{250, 380}));
    EXPECT_EQ(Label(canvas).text, "3000 mm");
}

TEST(DimensionLineTest, ShortDimensionsGetTheirArrowsFromOutside)
{
    // "10 mm" is 25 wide: 25 + 2 * 11 > 40, so the arrows point inwards.
    RecordingCanvas canvas;
    DrawDimensionLine(canvas, 100, 300, 140, 300, 120, 200, 10, 0, 0);
    const std::vector<std::vector<Point>> arrows = {{{100, 200}, {89, 198}, {89, 202}},
                                                    {{140, 200}, {151, 198}, {151, 202}}};
    EXPECT_EQ(Polygons(canvas), arrows);

    canvas.ClearRecords();  // 47 is just enough room
    DrawDimensionLine(canvas, 100, 300, 147, 300, 120, 200, 10, 0, 0);
    EXPECT_EQ(Polygons(canvas).at(0).at(1), (Point{111, 198}));
}

TEST(DimensionLineTest, VerticalReadsUpwards)
{
    RecordingCanvas canvas;
    // Points right of the line at x 50: the label stands left of it.
    DrawDimensionLine(canvas, 300, 500, 310, 100, 50, 300, 0, 254, 2);

    const LineList lines = {{{310, 100}, {48, 100}}, {{300, 500}, {48, 500}}, {{50, 100}, {50, 500}}};
    EXPECT_EQ(Lines(canvas), lines);
    const platform::TextRun label = Label(canvas);
    EXPECT_EQ(label.text, "10.0 \"");
    EXPECT_EQ(label.escapement, 900);
    EXPECT_EQ(label.reference, (Point{50 - 13, 300}));
    const std::vector<std::vector<Point>> arrows = {{{50, 100}, {48, 111}, {52, 111}},
                                                    {{50, 500}, {48, 489}, {52, 489}}};
    EXPECT_EQ(Polygons(canvas), arrows);

    canvas.ClearRecords();  // points left of the line: the label right of it
    DrawDimensionLine(canvas, 10, 100, 20, 500, 50, 300, 0, 400, 7);
    EXPECT_EQ(Label(canvas).reference, (Point{50, 300}));
    EXPECT_EQ(Label(canvas).text, "400 mm");
}

TEST(DimensionLineTest, LabelsInEachUnit)
{
    struct Case {
        int32_t unit;
        double length;
        const char* label;
    };
    for (const Case& c : {Case{1, 1234, "123.4 cm"}, Case{2, 254, "10.0 \""}, Case{0, 1234, "1234 mm"},
                          Case{3, 1234.5, "1234 mm"}, Case{-1, 0.4, "0 mm"}, Case{2, 1000, "39.4 \""}}) {
        SCOPED_TRACE(c.unit);
        RecordingCanvas horizontal, vertical;
        DrawDimensionLine(horizontal, 0, 100, 1000, 100, 500, 0, c.length, 1, c.unit);
        DrawDimensionLine(vertical, 100, 0, 100, 1000, 0, 500, 1, c.length, c.unit);
        EXPECT_EQ(Label(horizontal).text, c.label);
        EXPECT_EQ(Label(vertical).text, c.label);
    }
}

TEST(DimensionLineTest, WithoutAUnitTheUsersOptionCounts)
{
    const bool loaded = g_bOptionsLoaded;
    const int32_t unit = g_nDimensionUnit;
    g_bOptionsLoaded = true;  // as if read from the user's file
    g_nDimensionUnit = kDimensionUnitCentimetres;
    RecordingCanvas canvas;
    DrawDimensionLine(canvas, 0, 100, 1000, 100, 500, 0, 1234, 0);
    g_bOptionsLoaded = loaded;
    g_nDimensionUnit = unit;
    EXPECT_EQ(Label(canvas).text, "123.4 cm");
}

} // namespace
