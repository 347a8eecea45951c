// Symbols on a recording canvas: the integer coordinates handed to the
// canvas for placed symbols (angle, zoom, extra width), article symbols and
// previews. Positions with a fraction of .25 keep the expected pixels clear
// of truncation edges; values were worked out by hand with a rotation matrix.

#include "SymbolFixtures.h"

#include "catalog/CCadObjectArticle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace symbol_fixtures;
using platform::Point;
using platform::RecordingCanvas;
using platform::Rect;

namespace {

using LineList = std::vector<std::pair<Point, Point>>;

// 100 x 50 box, a polyline, an arc and a circle: every shape kind.
std::unique_ptr<CLibraryObject> MixedSymbol()
{
    auto library = BoxSymbol(1, 100, 50);
    AddPolyline(library->m_Shapes, {{10, 10}, {30, 40}, {50, 10}});
    AddArc(library->m_Shapes, 50, 25, 20.5f, 0, 90);
    AddCircle(library->m_Shapes, 80, 25, 10.5f);
    return library;
}

TEST(SymbolRenderingTest, AtAngleZeroTheBoxTopLeftLandsOnTheScaledPosition)
{
    const auto library = BoxSymbol(1, 100, 50);
    RecordingCanvas canvas;
    library->Draw(canvas, 2.0, 10, 20, 0, 0);
    // The left edge runs up to the top-left corner (scale * x, scale * y).
    EXPECT_EQ(Lines(canvas).at(3), std::make_pair(Point{20, 40}, Point{20, 140}));

    canvas.ClearRecords();
    library->Draw(canvas, 2.0, 10.25, 20.25, 0, 0);
    const LineList expected = {{{20, 140}, {220, 140}}, {{220, 140}, {220, 40}}, {{220, 40}, {20, 40}}, {{20, 40}, {20, 140}}};
    EXPECT_EQ(Lines(canvas), expected);
}

TEST(SymbolRenderingTest, AtAngle90TheSymbolTurnsClockwiseAboutItsLowerLeftCorner)
{
    const auto library = BoxSymbol(1, 100, 50);
    RecordingCanvas canvas;
    library->Draw(canvas, 1.0, 10.25, 20.25, 90, 0);
    // The pivot is (10.25, 70.25); the bottom edge, right of it, now runs
    // downwards from it, and the top edge lies 50 to its right.
    const LineList expected = {{{10, 70}, {10, 170}}, {{10, 170}, {60, 170}}, {{60, 170}, {60, 70}}, {{60, 70}, {10, 70}}};
    EXPECT_EQ(Lines(canvas), expected);
}

TEST(SymbolRenderingTest, AtAnOddAngleEveryShapeKindTurnsAndScales)
{
    const auto library = MixedSymbol();
    RecordingCanvas canvas;
    library->Draw(canvas, 2.0, 10.25, 20.25, 30, 0);

    const LineList expected = {
        {{20, 140}, {193, 240}}, {{193, 240}, {243, 153}}, {{243, 153}, {70, 53}},
        {{70, 53}, {20, 140}},   {{47, 133}, {112, 101}},  {{112, 101}, {117, 173}}, // the polyline, left open
    };
    EXPECT_EQ(Lines(canvas), expected);

    const auto arcs = RecordsOf(canvas, Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, (Rect{90, 105, 172, 187}));
    EXPECT_EQ(arcs[0].points.at(0), (Point{167, 167}));
    EXPECT_EQ(arcs[0].points.at(1), (Point{152, 111}));

    const auto ellipses = RecordsOf(canvas, Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].rect, (Rect{162, 155, 204, 197}));
    // Circles are drawn hollow, and the hollow brush stays selected.
    EXPECT_EQ(ellipses[0].state.brush, platform::HollowBrush());
    EXPECT_EQ(canvas.State().brush, platform::HollowBrush());
}

TEST(SymbolRenderingTest, ArcsRunCounterClockwiseFromStartToEnd)
{
    auto library = BoxSymbol(1, 100, 50);
    AddArc(library->m_Shapes, 50.25f, 25.25f, 20.5f, 0, 90);
    RecordingCanvas canvas;
    library->Draw(canvas, 1.0, 0.25, 0.25, 0, 0);
    const auto arcs = RecordsOf(canvas, Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The centre lands on device (50.25, 24.75); radius 20.5.
    EXPECT_EQ(arcs[0].rect, (Rect{29, 4, 70, 45}));
    EXPECT_EQ(arcs[0].points.at(0), (Point{70, 24}));  // east
    EXPECT_EQ(arcs[0].points.at(1), (Point{50, 4}));   // north: a quarter on, counter-clockwise
}

TEST(SymbolRenderingTest, ExtraWidthMovesOnlyLineEndsRightOfTheMiddle)
{
    auto library = BoxSymbol(1, 100, 50);
    AddLine(library->m_Shapes, 50, 0, 50, 50);  // on the middle: stays
    AddArc(library->m_Shapes, 90, 25, 5.5f, 0, 180);  // arcs never move

    struct Case {
        int32_t variableLength;
        double extraWidth;
        int32_t rightEdge;
    };
    for (const Case& c : {Case{1, 100, 200}, Case{1, 0, 100}, Case{0, 100, 100}}) {
        SCOPED_TRACE(c.variableLength * 1000 + c.extraWidth);
        library->m_bVariableLength = c.variableLength;
        RecordingCanvas canvas;
        library->Draw(canvas, 1.0, 0.25, 0.25, 0, c.extraWidth);
        const LineList expected = {{{0, 50}, {c.rightEdge, 50}}, {{c.rightEdge, 50}, {c.rightEdge, 0}},
                                   {{c.rightEdge, 0}, {0, 0}},     {{0, 0}, {0, 50}},
                                   {{50, 50}, {50, 0}}};
        EXPECT_EQ(Lines(canvas), expected);
        EXPECT_EQ(RecordsOf(canvas, Op::Arc).at(0).rect, (Rect{84, 19, 95, 30}));
    }
}

TEST(SymbolRenderingTest, AnArcWhoseEndsShareAPixelIsNotDrawn)
{
    auto library = BoxSymbol(1, 100, 50);
    AddArc(library->m_Shapes, 50.5f, 25.5f, 0.2f, 0, 45);
    RecordingCanvas canvas;
    library->Draw(canvas, 1.0, 0, 0, 0, 0);
    EXPECT_TRUE(RecordsOf(canvas, Op::Arc).empty());
    canvas.ClearRecords();
    library->Draw(canvas, 100.0, 0, 0, 0, 0);  // the same arc, zoomed in
    EXPECT_EQ(RecordsOf(canvas, Op::Arc).size(), 1u);
}

// Far zoomed out an arc's box shrinks to two, one and no pixels: no backend
// gets a box under two pixels (wx would divide by its width); a one-pixel
// arc draws as a point, a vanished one not at all.
TEST(SymbolRenderingTest, ArcsOfAFewPixelsNeverReachTheBackendDegenerate)
{
    const auto bare = BoxSymbol(1, 100, 50);
    auto library = BoxSymbol(1, 100, 50);
    AddArc(library->m_Shapes, 50.25f, 25.25f, 10, 0, 180);
    struct Case {
        double zoom;
        std::size_t arcs;        // handed to the backend as arcs
        std::size_t extraLines;  // drawn as a point
    };
    const Case cases[] = {{0.1, 1, 0}, {0.05, 0, 1}, {0.01, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        RecordingCanvas withArc, withoutArc;
        library->Draw(withArc, c.zoom, 0, 0, 0, 0);
        bare->Draw(withoutArc, c.zoom, 0, 0, 0, 0);
        const auto arcs = RecordsOf(withArc, Op::Arc);
        EXPECT_EQ(arcs.size(), c.arcs);
        for (const auto& arc : arcs) {
            EXPECT_GE(arc.rect.Width(), 2);
            EXPECT_GE(arc.rect.Height(), 2);
        }
        EXPECT_EQ(Lines(withArc).size(), Lines(withoutArc).size() + c.extraLines);
    }
}

TEST(SymbolRenderingTest, SymbolsWithoutAnAreaDrawNothing)
{
    struct Case {
        const char* name;
        std::function<void(DxfObjectList&)> shapes;
    };
    const Case cases[] = {
        {"no shapes", [](DxfObjectList&) {}},
        {"arcs and circles only", [](DxfObjectList& s) { AddArc(s, 5, 5, 5, 0, 90); AddCircle(s, 5, 5, 2); }},
        {"lines of zero height", [](DxfObjectList& s) { AddLine(s, 0, 5, 100, 5); AddCircle(s, 5, 5, 2); }},
        {"lines of zero width", [](DxfObjectList& s) { AddLine(s, 3, 0, 3, 50); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLibraryObject library;
        library.m_dWidth = 100;
        library.m_dHeight = 50;
        c.shapes(library.m_Shapes);
        RecordingCanvas canvas;
        library.Draw(canvas, 1.0, 10, 10, 30, 0);
        library.DrawPreview(canvas, Rect{0, 0, 200, 200});
        EXPECT_TRUE(canvas.Records().empty());
    }
}

TEST(SymbolRenderingTest, CoordinatesBeyondTheDeviceRangeSaturate)
{
    const auto library = MixedSymbol();
    RecordingCanvas canvas;
    library->Draw(canvas, 3e7, 0, 0, 0, 0);  // the right edge would lie at 3e9
    // The canvas then holds every coordinate to the device range: the
    // circle, wholly beyond it, shrinks to nothing.
    constexpr int32_t kLimit = platform::kDeviceLimit;
    EXPECT_EQ(Lines(canvas).at(0), std::make_pair(Point{0, kLimit}, Point{kLimit, kLimit}));
    EXPECT_TRUE(RecordsOf(canvas, Op::Ellipse).empty());

    canvas.ClearRecords();
    library->Draw(canvas, INFINITY, 0, 0, 0, 0);
    library->Draw(canvas, 1.0, NAN, 0, 0, 0);
    EXPECT_TRUE(canvas.Records().empty());
}

TEST(SymbolRenderingTest, ArticleSymbolsScaleByTheSymbolSize)
{
    CCadObjectArticle article;
    article.m_dSymbolWidth = 6;
    article.m_dSymbolHeight = 230;
    AddBox(article.m_Shapes, 3, 115);  // drawn twice as large as its lines
    RecordingCanvas canvas;
    article.Draw(canvas, 1.0, 10.25, 20.25, 0);
    const LineList expected = {{{10, 250}, {16, 250}}, {{16, 250}, {16, 20}}, {{16, 20}, {10, 20}}, {{10, 20}, {10, 250}}};
    EXPECT_EQ(Lines(canvas), expected);
}

TEST(SymbolRenderingTest, PreviewFitsAndCentresTheSymbol)
{
    const auto library = MixedSymbol();  // twice as wide as high
    {
        RecordingCanvas canvas;
        library->DrawPreview(canvas, Rect{0, 0, 200, 200});
        // Factor 2 fills the width; oy = -50 centres it vertically.
        const LineList box = {{{0, 150}, {200, 150}}, {{200, 150}, {200, 50}}, {{200, 50}, {0, 50}}, {{0, 50}, {0, 150}}};
        const LineList lines = Lines(canvas);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(LineList(lines.begin(), lines.begin() + 4), box);
        const auto arcs = RecordsOf(canvas, Op::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].rect, (Rect{59, 59, 141, 141}));
        EXPECT_EQ(arcs[0].points.at(0), (Point{141, 100}));
        EXPECT_EQ(RecordsOf(canvas, Op::Ellipse).at(0).rect, (Rect{139, 79, 181, 121}));
    }
    {
        // Fitted as if it were 200 x 50: factor 1, centred both ways.
        const double width = 200, height = 50;
        RecordingCanvas canvas;
        library->DrawPreview(canvas, Rect{10, 20, 210, 220}, &width, &height);
        EXPECT_EQ(Lines(canvas).at(0), std::make_pair(Point{60, 145}, Point{160, 145}));
        EXPECT_EQ(Lines(canvas).at(2), std::make_pair(Point{160, 95}, Point{60, 95}));
    }
    {
        RecordingCanvas canvas;
        library->DrawPreview(canvas, Rect{0, 0, 0, 200});  // nowhere to fit
        EXPECT_TRUE(canvas.Records().empty());
    }
}

} // namespace
