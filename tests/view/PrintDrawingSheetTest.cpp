// The drawing sheet read back from a recording canvas: the whole-number
// scale, which layers print and where, and the refusal of an empty area.

#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include "view/PrintDrawingSheet.h"

#include "catalog/CCadObjectArticle.h"
#include "platform/RecordingCanvas.h"
#include "support/CurrentLanguage.h"

#include <gmock/gmock.h>

#include <functional>

using namespace document_fixtures;
using namespace symbol_fixtures;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using view::PrintDrawingSheet;

namespace {

constexpr platform::Color kDarkGrey = Rgb(92, 92, 92);
constexpr platform::Color kNumberGrey = Rgb(228, 228, 228);
constexpr double kUnitsPerMm = 10;

class PrintDrawingSheetTest : public DocumentTest {
protected:
    // A 1000 x 100 pipe at the origin: the drawing is 1000 mm wide, so a
    // 1000-unit area at 10 units per mm is an exact 1:10 fit.
    void SetUp() override
    {
        g_strLanguage = "DE";
        m_pipe = &AddPipe();
        PlacePipe(0, 0);
        doc.m_DrawingArea = {200, 300, 1200, 1300};
    }

    CCadObject& PlacePipe(double x, double y)
    {
        CCadObject& pipe = Place(doc, *m_pipe, x, y);
        pipe.m_bShowInfoBox = 0;
        return pipe;
    }

    std::optional<view::DrawingScale> Print(PrintDrawingSheet::Layers layers = PrintDrawingSheet::Layers::All)
    {
        canvas.ClearRecords();
        return layers == PrintDrawingSheet::Layers::All
                   ? PrintDrawingSheet::Draw(canvas, doc, kUnitsPerMm)
                   : PrintDrawingSheet::Draw(canvas, doc, doc.m_DrawingArea, kUnitsPerMm,
                                             *PrintDrawingSheet::PrintedScale(doc, doc.m_DrawingArea, kUnitsPerMm),
                                             layers);
    }

    std::vector<Record> Matching(const std::function<bool(const Record&)>& match) const
    {
        return symbol_fixtures::Matching(canvas, match);
    }

    std::vector<Record> Texts(const std::string& text) const { return symbol_fixtures::Texts(canvas, text); }

    std::vector<Record> InfoBoxes() const
    {
        return Matching([](const Record& r) { return r.op == Op::FillRect && r.color == Rgb(232, 232, 232); });
    }

    testing_support::TemporaryHome home;  // the dimension unit comes from the user's options
    CBrenvikCADDoc doc;
    platform::RecordingCanvas canvas{600};
    CLibraryObject* m_pipe = nullptr;
};

// An exact 1:10 fit prints at 1:11, from the area's top left corner.
TEST_F(PrintDrawingSheetTest, AnExactWholeFitPrintsOneStepSmaller)
{
    const auto scale = Print();
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->denominator, 11);
    const auto lines = Matching([](const Record& r) { return r.op == Op::Line && r.state.pen.color == Rgb(0, 0, 0); });
    ASSERT_FALSE(lines.empty());
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX;
    for (const Record& line : lines)
        for (const Point& p : line.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
        }
    EXPECT_EQ(left, 200);
    EXPECT_EQ(top, 300);
    EXPECT_NEAR(right - left, 1000.0 * 10 / 11, 1) << "1000 mm at 1:11";
}

TEST_F(PrintDrawingSheetTest, AnEmptyOrInvertedAreaPrintsNothing)
{
    for (const Rect area : {Rect{}, Rect{500, 500, 400, 900}, Rect{0, 0, 1000, 0}}) {
        doc.m_DrawingArea = area;
        EXPECT_FALSE(Print());
        EXPECT_TRUE(canvas.Records().empty());
    }
    doc.m_DrawingArea = {0, 0, 1000, 1000};
    DrawingBuilder::KeepObjects(doc);
    EXPECT_FALSE(Print()) << "an empty drawing";
}

TEST_F(PrintDrawingSheetTest, InfoBoxesNeedTheSwitchAndTheObjectsFlag)
{
    struct Case {
        bool documentSwitch;
        int32_t objectFlag;
        bool printed;
    };
    for (const Case c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        doc.m_bShowInfoBoxes = c.documentSwitch;
        doc.Objects()[0]->m_bShowInfoBox = c.objectFlag;
        Print();
        EXPECT_EQ(InfoBoxes().size(), c.printed ? 1u : 0u) << c.documentSwitch << c.objectFlag;
        EXPECT_EQ(Texts("648101").size(), c.printed ? 1u : 0u);
        EXPECT_EQ(Matching([](const Record& r) { return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey}; }).size(),
                  c.printed ? 1u : 0u)
            << "the leader line";
    }
}

// The box sits on the leader's end, grown by a sixth of its text height,
// and keeps its 8-point text whatever the scale.
TEST_F(PrintDrawingSheetTest, AnInfoBoxSitsOnItsLeaderEnd)
{
    doc.Objects()[0]->m_bShowInfoBox = 1;
    doc.Objects()[0]->m_dInfoBoxOffsetX = 0;
    doc.Objects()[0]->m_dInfoBoxOffsetY = 1100;
    const auto scale = Print();
    ASSERT_TRUE(scale);
    const auto boxes = InfoBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const auto leader =
        Matching([](const Record& r) { return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey}; });
    ASSERT_EQ(leader.size(), 1u);
    const Point end = leader[0].points[1];
    const Rect& box = boxes[0].rect;
    EXPECT_NEAR((box.left + box.right) / 2, end.x, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, end.y, 1);
    const auto order = Texts("648101");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].state.font, platform::PointFont(80, "Arial", 600));
    EXPECT_EQ(order[0].state.bkMode, platform::BkMode::Transparent);
    EXPECT_GT(order[0].text.top, box.top) << "the text starts a margin below the box's top";
}

TEST_F(PrintDrawingSheetTest, PieceNumbersPrintWhateverTheSwitchSays)
{
    doc.m_bShowNumbers = false;
    PlacePipe(0, 200);
    const auto scale = Print();
    ASSERT_TRUE(scale);
    const auto discs = Matching([](const Record& r) { return r.op == Op::Ellipse && r.state.pen == Pen{1, kNumberGrey}; });
    ASSERT_EQ(discs.size(), 2u);
    for (const char* label : {"1", "2"}) {
        const auto texts = Texts(label);
        ASSERT_EQ(texts.size(), 1u) << label;
        // Sized against a 96-dpi screen at the drawing's scale.
        const int32_t tenths = static_cast<int32_t>(scale->unitsPerDrawingUnit * 400);
        EXPECT_EQ(texts[0].state.font, platform::PointFont(tenths, "Arial", 96));
    }
    // The middle of the first pipe, (500, 50), on the page.
    const Rect& disc = discs[0].rect;
    EXPECT_NEAR((disc.left + disc.right) / 2, 200 + 500 * 10.0 / 11, 1);
    EXPECT_NEAR((disc.top + disc.bottom) / 2, 300 + 50 * 10.0 / 11, 1);
}

TEST_F(PrintDrawingSheetTest, DimensionsPrintOnlyWithBothEndsOnConnections)
{
    AddEntry(doc, 0, 50, 0, 0);
    AddEntry(doc, 1000, 50, 0, 0);
    struct Case {
        CDimensionEntry dimension;
        bool printed;
    };
    const Case cases[] = {
        {{0, 50, 1000, 50, 500, 90}, true},     // on two different connections
        {{0, 50, 1000, 60, 500, 90}, false},    // second end beside its connection
        {{10, 50, 1000, 50, 500, 90}, false},   // first end beside its connection
    };
    for (const Case& c : cases) {
        DrawingBuilder::RemoveDimensions(doc);
        DrawingBuilder::AppendDimension(doc, c.dimension);
        Print();
        EXPECT_EQ(Matching([](const Record& r) { return r.op == Op::Polygon; }).size(), c.printed ? 2u : 0u)
            << "the two arrowheads, first end at x " << c.dimension.m_dX1;
    }
}

// An unturned symbol sits with its point on the connection, its height
// counted from the symbol's point to its top (not from the point's y as on
// the screen).
TEST_F(PrintDrawingSheetTest, AnUnturnedAccessorySymbolHangsByItsLift)
{
    CCadObjectArticle& valve = AddSymbolArticle(1010, 22, 44, 11, 11);
    // No object at either side: the symbol is not turned.
    AddAccessory(AddEntry(doc, 550, 77, 0, 0).m_Accessories, 1010, false);
    const auto scale = Print();
    ASSERT_TRUE(scale);
    const auto lines = Matching([](const Record& r) { return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey}; });
    ASSERT_FALSE(lines.empty());
    Rect drawn{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const Record& line : lines)
        for (const Point& p : line.points)
            drawn = {std::min(drawn.left, p.x), std::min(drawn.top, p.y), std::max(drawn.right, p.x),
                     std::max(drawn.bottom, p.y)};
    const double s = scale->unitsPerDrawingUnit;
    EXPECT_NEAR(drawn.left, 200 + (550 - 11) * s, 1);
    EXPECT_NEAR(drawn.top, 300 + (77 - 33) * s, 1) << "lifted by 44 - 11";
    EXPECT_NEAR(drawn.Width(), 22 * s, 1);

    valve.m_nShowSymbol = 0;
    Print();
    EXPECT_TRUE(Matching([](const Record& r) { return r.op == Op::Line && r.state.pen == Pen{1, kDarkGrey}; }).empty());
}

// Texts come first so objects cover them; the area dialog's preview shows
// neither texts nor info boxes.
TEST_F(PrintDrawingSheetTest, TextsComeFirstAndThePreviewLeavesThemOut)
{
    DrawingBuilder::AppendText(doc);
    CTextObject& text = *doc.Texts().back();
    text.m_strText = "Hauptleitung";
    text.m_dX = 500;
    text.m_dY = 50;
    text.m_dHeight = 110;
    doc.Objects()[0]->m_bShowInfoBox = 1;
    const auto scale = Print();
    ASSERT_TRUE(scale);
    ASSERT_FALSE(canvas.Records().empty());
    const Record& first = canvas.Records().front();
    ASSERT_EQ(first.op, Op::Text);
    EXPECT_EQ(first.text.text, "Hauptleitung");
    EXPECT_EQ(first.state.font.height, static_cast<int32_t>(-110 * scale->unitsPerDrawingUnit));
    EXPECT_EQ(first.state.textColor, kDarkGrey);

    Print(PrintDrawingSheet::Layers::WithoutTextsAndInfoBoxes);
    EXPECT_TRUE(Texts("Hauptleitung").empty());
    EXPECT_TRUE(InfoBoxes().empty());
    EXPECT_EQ(Texts("1").size(), 1u);
}

} // namespace
