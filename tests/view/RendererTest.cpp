// The paint of the drawing view, read back from a recording canvas: texts,
// info boxes, piece numbers, connection accessories and markers, the
// dimension rule, the preview flags, the centre point and the order of the
// steps.

#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include "view/Renderer.h"
#include "view/ViewState.h"

#include "catalog/CCadObjectArticle.h"
#include "platform/RecordingCanvas.h"
#include "support/CurrentLanguage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

using namespace document_fixtures;
using namespace symbol_fixtures;
using platform::Color;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::Rgb;

namespace {

constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kDarkGrey = Rgb(92, 92, 92);

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class RendererTest : public DocumentTest {
protected:
    // A 1000 x 100 pipe with points at the middle of its ends, facing away.
    void SetUp() override
    {
        g_strLanguage = "DE";
        m_pipe = &AddPipe();
    }

    CConnectionEntry& AddEntry(double x, double y, int32_t from, int32_t to, int accessories = 0)
    {
        CConnectionEntry& entry = document_fixtures::AddEntry(doc, x, y, from, to);
        for (int i = 0; i < accessories; ++i)
            AddAccessory(entry.m_Accessories, 9999, false);
        return entry;
    }

    // Every paint starts on a fresh device context, as the view's does.
    // Returns the drawing point in the middle that the paint reports.
    Point Paint(const ViewCoords& coords = {1.0, 0, 0}, platform::Size client = {800, 600})
    {
        canvas.ClearRecords();
        canvas.RestoreDC(1);
        canvas.SaveDC();
        return Renderer::Paint(doc, state, coords, canvas, client);
    }

    // The extent in the labels' 8-point font.
    platform::Size LabelExtent(const std::string& text)
    {
        canvas.SelectFont(platform::PointFont(80, "Arial", canvas.LogPixelsY()));
        return canvas.GetTextExtent(text);
    }

    testing_support::TemporaryHome home;  // the dimension unit comes from the user's options
    CBrenvikCADDoc doc;
    ViewState state;
    platform::RecordingCanvas canvas;
    CLibraryObject* m_pipe = nullptr;
};

TEST_F(RendererTest, TextsScaleTurnAndMarkTheirAnchor)
{
    DrawingBuilder::AppendText(doc);
    CTextObject& text = *doc.Texts().back();
    text.m_strText = "Hauptleitung";
    text.m_dX = 1000;
    text.m_dY = 500;
    text.m_dHeight = 100;
    text.m_dAngle = 90;
    DrawingBuilder::Select(doc, text);

    Paint({0.3, 0, 0});
    const auto drawn = Texts(canvas, "Hauptleitung");
    ASSERT_EQ(drawn.size(), 1u);
    const Record& run = drawn[0];
    EXPECT_EQ(run.text.reference, (Point{300, 150}));
    EXPECT_EQ(run.state.font.face, "Arial");
    EXPECT_EQ(run.state.font.height, -30);
    EXPECT_EQ(run.state.font.escapement, -900) << "the stored angle turns clockwise";
    EXPECT_EQ(run.state.textAlign, platform::TA_BASELINE | platform::TA_CENTER);
    EXPECT_EQ(run.state.textColor, kDarkGrey);
    EXPECT_EQ(run.state.bkMode, platform::BkMode::Opaque) << "a white cell, as on a fresh device context";
    EXPECT_EQ(run.state.bkColor, Rgb(255, 255, 255));
    // Radius max(5, trunc(0.3 * 10)) = 5, selected: blue and 2 pixels.
    const auto anchors = RecordsOf(canvas, Op::Ellipse);
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors[0].rect, (Rect{295, 145, 305, 155}));
    EXPECT_EQ(anchors[0].state.pen, (Pen{2, kBlue}));
    EXPECT_EQ(anchors[0].state.brush, platform::SolidBrush(Rgb(92, 92, 255)));

    // Too small to see: the text is left out, never drawn at a default size;
    // its anchor stays.
    DrawingBuilder::UnselectTexts(doc);
    Paint({0.005, 0, 0});
    EXPECT_TRUE(Texts(canvas, "Hauptleitung").empty());
    ASSERT_EQ(RecordsOf(canvas, Op::Ellipse).size(), 1u);
    EXPECT_EQ(RecordsOf(canvas, Op::Ellipse)[0].state.pen, (Pen{1, kBlack}));
}

// Two texts at one place: the later one paints over the earlier one's anchor.
TEST_F(RendererTest, LaterTextsPaintOverEarlierAnchors)
{
    for (const char* name : {"first", "second"}) {
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_strText = name;
        doc.Texts().back()->m_dX = 500;
        doc.Texts().back()->m_dY = 500;
    }
    Paint();
    std::vector<std::string> order;
    for (const Record& record : canvas.Records()) {
        if (record.op == Op::Text)
            order.push_back(record.text.text);
        else if (record.op == Op::Ellipse)
            order.push_back("anchor");
    }
    EXPECT_THAT(order, testing::ElementsAre("first", "anchor", "second", "anchor"));
}

TEST_F(RendererTest, MarkersShowStateAndSizeFollowsTheZoom)
{
    CConnectionEntry& connectedWith = AddEntry(100, 100, 1, 2, 1);
    CConnectionEntry& connectedBare = AddEntry(200, 100, 1, 2);
    CConnectionEntry& openWith = AddEntry(300, 100, 1, 0, 2);
    CConnectionEntry& openBare = AddEntry(400, 100, 0, 1);
    const std::pair<CConnectionEntry*, Color> fills[] = {{&connectedWith, Rgb(0, 255, 0)},
                                                          {&connectedBare, Rgb(0, 92, 0)},
                                                          {&openWith, Rgb(255, 92, 92)},
                                                          {&openBare, Rgb(192, 0, 0)}};
    DrawingBuilder::Select(doc, connectedBare);

    struct Case {
        double zoom;
        int32_t radius;
    };
    for (const Case c : {Case{0.3, 5}, Case{2.0, 20}}) {
        Paint({c.zoom, 101, 0});
        const auto markers = RecordsOf(canvas, Op::Ellipse);
        ASSERT_EQ(markers.size(), 4u);
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const CConnectionEntry& entry = *fills[i].first;
            // Markers subtract the scroll pixels after truncating.
            const Point centre{static_cast<int32_t>(c.zoom * entry.m_dX) - 101, static_cast<int32_t>(c.zoom * 100)};
            EXPECT_EQ(markers[i].rect, (Rect{centre.x - c.radius, centre.y - c.radius, centre.x + c.radius,
                                             centre.y + c.radius}));
            EXPECT_EQ(markers[i].state.brush, platform::SolidBrush(fills[i].second));
            EXPECT_EQ(markers[i].state.pen, (&entry == &connectedBare ? Pen{2, kBlue} : Pen{1, kBlack}));
        }
    }

    // In dimension mode the chosen entries are orange, the selection counts
    // for nothing; with neither the mode nor the switch there are none.
    doc.m_bDimensionMode = true;
    state.dimension.pDimensionFirst = &openWith;
    state.dimension.pDimensionSecond = &connectedWith;
    Paint();
    const auto markers = RecordsOf(canvas, Op::Ellipse);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0].state.pen, (Pen{3, Rgb(255, 128, 0)}));
    EXPECT_EQ(markers[1].state.pen, (Pen{1, kBlack}));
    EXPECT_EQ(markers[2].state.pen, (Pen{3, Rgb(255, 128, 0)}));
    doc.m_bDimensionMode = false;
    doc.m_bShowConnectionPoints = false;
    Paint();
    EXPECT_TRUE(RecordsOf(canvas, Op::Ellipse).empty());
}

TEST_F(RendererTest, InfoBoxesFollowTheSwitchAndTheObjectsFlag)
{
    CCadObject& shown = Place(doc, *m_pipe, 1000, 1000);
    CCadObject& hidden = Place(doc, *m_pipe, 1000, 2000);
    hidden.m_bShowInfoBox = 0;
    const auto boxes = [&] { return RecordsOf(canvas, Op::FillRect).size() - 1; }; // less the background

    Paint();
    EXPECT_EQ(boxes(), 1u);
    ASSERT_EQ(state.infoBoxes.GetSize(), 1);
    EXPECT_EQ(state.infoBoxes.GetAt(0)->m_pObject, &shown);

    doc.m_bShowInfoBoxes = false;
    Paint();
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(state.infoBoxes.GetSize(), 0) << "only boxes of the latest paint can be hit";

    doc.m_bShowInfoBoxes = true;
    hidden.m_bShowInfoBox = 1;
    shown.m_bShowInfoBox = 0;
    Paint();
    ASSERT_EQ(state.infoBoxes.GetSize(), 1);
    EXPECT_EQ(state.infoBoxes.GetAt(0)->m_pObject, &hidden);
}

// A box that later, wider boxes cover completely is left out of the paint,
// yet it is still recorded, first, so that a click on it still finds it.
TEST_F(RendererTest, ACoveredInfoBoxIsLeftOutButCanStillBeHit)
{
    CLibraryObject& long_ = document_fixtures::AddLibrary(102, 1000, 100, 10, "Rohr mit einem langen Namen");
    long_.m_strOrderNumber = "648102";
    CCadObject& covered = Place(doc, *m_pipe, 0, 200);
    // Two pixels above and below, so that together they cover its edges.
    Place(doc, long_, 0, 198);
    Place(doc, long_, 0, 202);
    for (const auto& object : doc.Objects())
        object->m_dInfoBoxOffsetX = object->m_dInfoBoxOffsetY = 0;
    const auto boxes = [&] {
        return Matching(canvas, [](const Record& r) { return r.op == Op::FillRect && r.color == Rgb(232, 232, 232); });
    };

    Paint();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(Texts(canvas, "Rohr").empty());
    ASSERT_EQ(state.infoBoxes.GetSize(), 3);
    EXPECT_EQ(state.infoBoxes.GetAt(0)->m_pObject, &covered);
    const Rect box = state.infoBoxes.GetAt(0)->m_Box;
    EXPECT_EQ(Centre(box), (Point{500, 250}));
    EXPECT_EQ(box.Width(), LabelExtent("648101").cx + 2 * (LabelExtent("648101").cx / 6));

    canvas.ClearRecords();
    canvas.RestoreDC(1);
    canvas.SaveDC();
    Renderer::Paint(doc, state, {1.0, 0, 0}, canvas, {800, 600}, Renderer::Covered::Paint);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0].rect, box);
}

// The box hangs at the offset from the object's centre, centred on that
// point and grown by a sixth of its width; it names the article and, for a
// variable-length one, the length.
TEST_F(RendererTest, AnInfoBoxNamesTheArticleAtItsOffset)
{
    m_pipe->m_bVariableLength = 1;
    m_pipe->m_dFixedPart = 300;
    CCadObject& object = Place(doc, *m_pipe, 1000, 1000);
    object.m_dWidth = 1500;
    Paint();

    // Centre (1750, 1050), offset (-200, -200).
    const auto lines = Lines(canvas);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), std::make_pair(Point{1750, 1050}, Point{1550, 850}));
    const auto fills =
        Matching(canvas, [](const Record& r) { return r.op == Op::FillRect && r.color == Rgb(232, 232, 232); });
    ASSERT_EQ(fills.size(), 1u);
    const Rect box = fills[0].rect;
    EXPECT_NEAR(Centre(box).x, 1550, 1);
    EXPECT_NEAR(Centre(box).y, 850, 1);
    ASSERT_EQ(RecordsOf(canvas, Op::FrameRect).size(), 1u);
    EXPECT_EQ(RecordsOf(canvas, Op::FrameRect)[0].rect, box);
    EXPECT_EQ(RecordsOf(canvas, Op::FrameRect)[0].color, kDarkGrey);
    EXPECT_EQ(state.infoBoxes.GetAt(0)->m_Box, box);
    EXPECT_EQ(Texts(canvas, "648101").size(), 1u);
    EXPECT_EQ(Texts(canvas, "Rohr (1200 mm)").size(), 1u);
    // The box's width is the text's plus a sixth on each side.
    const int32_t textWidth = LabelExtent("Rohr (1200 mm)").cx;
    EXPECT_EQ(box.Width(), textWidth + 2 * (textWidth / 6));
}

// Numbers sit on the middle of the symbol turned with the object; with
// descriptions on, the descriptions come first.
TEST_F(RendererTest, NumbersAndDescriptionsSitOnTheTurnedCentre)
{
    Place(doc, *m_pipe, 0, 0);
    Place(doc, *m_pipe, 0, 0, 90);
    doc.m_bShowInfoBoxes = false;
    doc.m_bShowDescriptions = true;
    Paint();

    const auto discs = Matching(canvas, [](const Record& r) { return r.op == Op::Ellipse; });
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(Centre(discs[0].rect), (Point{500, 50}));
    EXPECT_NEAR(Centre(discs[1].rect).x, 50, 1);
    EXPECT_NEAR(Centre(discs[1].rect).y, 600, 1);
    EXPECT_EQ(discs[0].state.brush, platform::SolidBrush(Rgb(0, 255, 0)));
    const platform::Size one = LabelExtent("1");
    EXPECT_EQ(discs[0].rect.Width(), 2 * (std::max(one.cx, one.cy) / 2 + 4));
    ASSERT_EQ(Texts(canvas, "2").size(), 1u);
    EXPECT_EQ(Texts(canvas, "2")[0].state.bkMode, platform::BkMode::Transparent);

    // The description: a yellow box whose colour is also the text's
    // background.
    const auto names = Texts(canvas, "Rohr");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].state.bkMode, platform::BkMode::Opaque);
    EXPECT_EQ(names[0].state.bkColor, Rgb(255, 255, 128));
    const auto& records = canvas.Records();
    const auto lastName = std::find_if(records.rbegin(), records.rend(),
                                       [](const Record& r) { return r.op == Op::Text && r.text.text == "Rohr"; });
    const auto firstDisc =
        std::find_if(records.begin(), records.end(), [](const Record& r) { return r.op == Op::Ellipse; });
    EXPECT_LT(records.rend() - lastName - 1, firstDisc - records.begin()) << "descriptions before numbers";
}

TEST_F(RendererTest, ADimensionShowsOnlyWhileItsEndsSitOnConnections)
{
    CConnectionEntry& left = AddEntry(500, 500, 1, 0);
    AddEntry(1500, 500, 2, 0);
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{500, 500, 1500, 500, 1000, 300});
    const auto label = [&] { return Texts(canvas, "1000 mm"); };

    Paint();
    ASSERT_EQ(label().size(), 1u);
    EXPECT_EQ(label()[0].state.textColor, kGrey);
    EXPECT_EQ(label()[0].state.pen, (Pen{1, kGrey}));

    // An end moved away: hidden, not deleted; back again: shown. A shift in
    // the last bits (a re-origin's rounding) does not hide it.
    left.m_dX = 520;
    Paint();
    EXPECT_TRUE(label().empty());
    left.m_dX = 500 + 1e-9;
    Paint();
    EXPECT_EQ(label().size(), 1u);

    doc.SelectDimension(doc.Dimensions()[0].get());
    Paint();
    ASSERT_EQ(label().size(), 1u);
    EXPECT_EQ(label()[0].state.textColor, kBlue);
    EXPECT_EQ(label()[0].state.pen, (Pen{2, kBlue}));

    doc.m_bDimensionMode = true;
    doc.SelectDimension(nullptr);
    Paint();
    ASSERT_EQ(label().size(), 1u);
    EXPECT_EQ(label()[0].state.textColor, kBlack);
}

TEST_F(RendererTest, ThePreviewFollowsTheMouseAndSetsItsFlag)
{
    doc.m_bDimensionMode = true;
    state.dimension.pDimensionFirst = &AddEntry(500, 500, 1, 0);
    state.dimension.pDimensionSecond = &AddEntry(1500, 1000, 2, 0);
    struct Case {
        Point mouse;
        bool horizontal;
        bool vertical;
        std::vector<Point> line;
    };
    const Case cases[] = {
        {{1000, 1200}, true, false, {{400, 500}, {400, 1200}, {1400, 1200}, {1400, 1000}}},
        {{1600, 700}, false, true, {{400, 500}, {1500, 500}, {1500, 1000}, {1400, 1000}}},
        {{1000, 700}, false, false, {}},
        {{1600, 1200}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mouse));
        state.dimension.ptDimensionMouse = c.mouse;
        Paint({1.0, 100, 0});
        EXPECT_EQ(state.dimension.bDimensionHorizontal, c.horizontal);
        EXPECT_EQ(state.dimension.bDimensionVertical, c.vertical);
        const auto lines = RecordsOf(canvas, Op::Polyline);
        ASSERT_EQ(lines.size(), c.line.empty() ? 0u : 1u);
        if (!c.line.empty()) {
            EXPECT_EQ(lines[0].points, c.line);
            EXPECT_EQ(lines[0].state.pen, (Pen{1, kBlack}));
        }
    }
    // Outside the mode both flags are cleared by every paint.
    state.dimension.bDimensionHorizontal = state.dimension.bDimensionVertical = true;
    doc.m_bDimensionMode = false;
    Paint();
    EXPECT_FALSE(state.dimension.bDimensionHorizontal);
    EXPECT_FALSE(state.dimension.bDimensionVertical);
}

// A shown accessory sits on its connection, turned to face the object
// whose point lists it (else the partner).
TEST_F(RendererTest, AccessorySymbolsFaceTheObjectThatListsThem)
{
    CCadObjectArticle& gasket = AddSymbolArticle(1010, 24, 220, 0, 110, 270);
    Place(doc, *m_pipe, 0, 450);
    Place(doc, *m_pipe, 1000, 450);
    CConnectionEntry& entry = AddEntry(1000, 500, 1, 2);
    entry.m_nFromPoint = 1;
    entry.m_nToPoint = 0;
    AddAccessory(entry.m_Accessories, 1010, false);
    doc.m_bShowInfoBoxes = false;
    doc.m_bShowNumbers = false;
    doc.m_bShowConnectionPoints = false;

    const auto spread = [&] {
        const auto lines = Matching(canvas, [](const Record& r) {
            return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey};
        });
        std::pair<int32_t, int32_t> xs{INT32_MAX, INT32_MIN};
        for (const Record& line : lines)
            for (const Point& p : line.points) {
                xs.first = std::min(xs.first, p.x);
                xs.second = std::max(xs.second, p.x);
            }
        return xs;
    };
    // The partner's point (facing 270) does not list it: turned half round,
    // the box lies left of the connection.
    Paint();
    EXPECT_NEAR(spread().first, 976, 1);
    EXPECT_NEAR(spread().second, 1000, 1);
    // Listed by the from object's point (facing 90): unturned, to the right.
    AddAccessory(m_pipe->m_ConnectionPoints[1].m_Accessories, 1010, false);
    Paint();
    EXPECT_NEAR(spread().first, 1000, 1);
    EXPECT_NEAR(spread().second, 1024, 1);

    gasket.m_nShowSymbol = 0;
    Paint();
    EXPECT_EQ(spread().first, INT32_MAX) << "not drawn";
}

TEST_F(RendererTest, EveryPaintReportsTheDrawingPointInTheMiddle)
{
    EXPECT_EQ(Paint({2.0, 101, 51}, {400, 300}), (Point{150, 100}));
    EXPECT_EQ(Paint({0.3, 0, 0}, {400, 300}), (Point{666, 500}));
}

// Each step paints over the ones before it; the drag comes last.
TEST_F(RendererTest, StepsPaintInOrder)
{
    g_Articles.push_back(std::make_unique<CCadObjectArticle>());
    CCadObjectArticle& gasket = *g_Articles.back();
    gasket.m_nId = 1010;
    gasket.m_nShowSymbol = 1;
    gasket.m_dSymbolWidth = gasket.m_dSymbolHeight = 20;
    AddBox(gasket.m_Shapes, 20, 20);

    Place(doc, *m_pipe, 1000, 1000);
    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_strText = "Text";
    DrawingBuilder::AppendGraphicItem(doc, std::make_unique<CGfxTextObject>());
    static_cast<CGfxTextObject&>(*doc.GfxObjects().back()).m_dWidth = 100;
    static_cast<CGfxTextObject&>(*doc.GfxObjects().back()).m_dHeight = 100;
    AddAccessory(AddEntry(1000, 1050, 1, 0).m_Accessories, 1010, false);
    AddEntry(2000, 1050, 1, 0);
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{1000, 1050, 2000, 1050, 1500, 800});
    doc.m_bShowDescriptions = true;
    doc.m_bDimensionMode = true;
    state.dimension.pDimensionFirst = doc.Connections()[0].get();
    state.dimension.pDimensionSecond = doc.Connections()[1].get();
    state.dimension.ptDimensionMouse = {1500, 1500};
    state.drag.rubberBand = Rect{300, 300, 10, 10};
    Paint({0.5, 0, 0});

    const std::vector<std::pair<const char*, std::function<bool(const Record&)>>> steps = {
        {"texts", [](const Record& r) { return r.op == Op::Text && r.state.textColor == kDarkGrey; }},
        {"info boxes", [](const Record& r) { return r.op == Op::FillRect && r.color == Rgb(232, 232, 232); }},
        {"objects", [](const Record& r) { return r.op == Op::Line && r.state.pen == Pen{1, kGrey}; }},
        {"graphic items", [](const Record& r) { return r.op == Op::FrameRect && r.color == Rgb(192, 192, 192); }},
        {"descriptions", [](const Record& r) { return r.op == Op::FillRect && r.color == Rgb(255, 255, 128); }},
        {"numbers", [](const Record& r) { return r.op == Op::Ellipse && r.state.pen == Pen{1, Rgb(0, 255, 0)}; }},
        {"accessories",
         [](const Record& r) {
             return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey} && r.state.bkMode == platform::BkMode::Opaque;
         }},
        {"markers", [](const Record& r) { return r.op == Op::Ellipse && r.state.brush.color == Rgb(255, 92, 92); }},
        {"dimensions", [](const Record& r) { return r.op == Op::Text && r.text.text == "1000 mm"; }},
        {"preview", [](const Record& r) { return r.op == Op::Polyline; }},
        {"drag", [](const Record& r) { return r.op == Op::FocusRect && r.rect == Rect{10, 10, 300, 300}; }},
    };
    const auto& records = canvas.Records();
    ASSERT_EQ(records.front().op, Op::FillRect);
    EXPECT_EQ(records.front().rect, (Rect{0, 0, 800, 600}));
    std::ptrdiff_t previousLast = 0;
    for (const auto& [name, match] : steps) {
        const auto first = std::find_if(records.begin(), records.end(), match);
        ASSERT_NE(first, records.end()) << name;
        const auto last = std::find_if(records.rbegin(), records.rend(), match);
        EXPECT_GT(first - records.begin(), previousLast) << name;
        previousLast = records.rend() - last - 1;
    }
}

} // namespace

// The view keeps the paint's working lists from one paint to the next; what
// a paint shows must not depend on the paints before it. After one object
// moved, and after one was taken away, the paint equals that of a view that
// never painted.
TEST_F(RendererTest, APaintDependsOnlyOnTheDrawingNotOnThePaintsBefore)
{
    for (int i = 0; i < 3; ++i) {
        Place(doc, *m_pipe, 500 + 1200 * i, 500);
        AddEntry(500 + 1200 * i, 550, i + 1, 0);
    }
    doc.m_bShowDescriptions = true;
    // Each record as one line: what was drawn where, in what colour.
    const auto picture = [this] {
        std::vector<std::string> lines;
        for (const Record& r : canvas.Records()) {
            std::string line = std::to_string(static_cast<int>(r.op)) + " " + r.text.text + " " +
                               std::to_string(r.text.reference.x) + "," + std::to_string(r.text.reference.y) + " " +
                               std::to_string(r.rect.left) + "," + std::to_string(r.rect.top) + "," +
                               std::to_string(r.rect.right) + "," + std::to_string(r.rect.bottom);
            for (const Point& p : r.points)
                line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
            lines.push_back(line);
        }
        return lines;
    };
    const auto paintedFresh = [&] {
        ViewState fresh;
        canvas.ClearRecords();
        canvas.RestoreDC(1);
        canvas.SaveDC();
        Renderer::Paint(doc, fresh, {0.5, 0, 0}, canvas, {800, 600});
        return picture();
    };

    Paint({0.5, 0, 0});
    doc.Objects()[0]->m_dX += 300;
    Paint({0.5, 0, 0});
    const auto afterMove = picture();
    EXPECT_EQ(afterMove, paintedFresh());

    DrawingBuilder::RemoveObject(doc, 1);
    Paint({0.5, 0, 0});
    const auto afterRemoval = picture();
    EXPECT_EQ(afterRemoval, paintedFresh());
    EXPECT_NE(afterRemoval, afterMove);
}
