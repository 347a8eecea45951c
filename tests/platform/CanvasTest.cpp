// The GDI rules of the canvas, checked through the recording backend: what a
// drawing routine hands to any backend.

#include "DeviceRange.h"

#include "platform/Canvas.h"
#include "platform/ModelFontMetrics.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace platform;
using Op = RecordingCanvas::Op;

namespace {

// Character height 10 in the font model: 5 pixels a character, cell 12,
// ascent 10.
Font TenPixelFont(int32_t escapement = 0)
{
    Font font;
    // A negative height asks for a character height, a positive one for a cell height, and 0 for
    // the default.
    font.height = -10;
    // Escapement is in tenths of a degree: 900 in the escapement test turns the text a quarter
    // turn.
    font.escapement = escapement;
    return font;
}

} // namespace

TEST(Canvas, FreshCanvasHasTheDefaultsOfAFreshDeviceContext)
{
    RecordingCanvas canvas;
    const CanvasState& s = canvas.State();
    // A one-pixel black pen, a white solid brush, and black text on an opaque white background
    // aligned left and top.
    EXPECT_EQ(s.pen, (Pen{1, Rgb(0, 0, 0)}));
    EXPECT_EQ(s.brush, SolidBrush(Rgb(255, 255, 255)));
    EXPECT_EQ(s.textColor, Rgb(0, 0, 0));
    EXPECT_EQ(s.bkColor, Rgb(255, 255, 255));
    EXPECT_EQ(s.bkMode, BkMode::Opaque);
    EXPECT_EQ(s.textAlign, TA_LEFT | TA_TOP);
}

TEST(Canvas, SelectAndSetReturnThePreviousValue)
{
    RecordingCanvas canvas;
    const Pen blue{2, Rgb(0, 0, 255)};
    EXPECT_EQ(canvas.SelectPen(blue), (Pen{1, Rgb(0, 0, 0)}));
    EXPECT_EQ(canvas.SelectPen(Pen{}), blue);
    EXPECT_EQ(canvas.SelectBrush(HollowBrush()), SolidBrush(Rgb(255, 255, 255)));
    EXPECT_EQ(canvas.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(canvas.SetTextAlign(TA_CENTER | TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(canvas.SetTextColor(Rgb(1, 2, 3)), Rgb(0, 0, 0));
    // A fresh canvas's font has height 0, the value that MeasureModelText turns into
    // kDefaultFontCharHeight.
    EXPECT_EQ(canvas.SelectFont(TenPixelFont()).height, 0);
}

TEST(Canvas, RestoreDcBringsBackAttributesAndPosition)
{
    RecordingCanvas canvas;
    canvas.MoveTo(5, 6);
    const int first = canvas.SaveDC();
    canvas.SelectPen(Pen{3, Rgb(9, 9, 9)});
    canvas.MoveTo(7, 8);
    const int second = canvas.SaveDC();
    canvas.SetBkMode(BkMode::Transparent);
    // Nested saves are numbered upwards by one.
    EXPECT_EQ(second, first + 1);

    // -1 restores the latest save and removes it. Restoring to first then drops every save down to
    // and including that level, which brings back the one-pixel pen and the position (5,6) taken
    // before the first save.
    EXPECT_TRUE(canvas.RestoreDC(-1));
    EXPECT_EQ(canvas.State().bkMode, BkMode::Opaque);
    EXPECT_EQ(canvas.State().pen.width, 3);
    EXPECT_TRUE(canvas.RestoreDC(first));
    EXPECT_EQ(canvas.State().pen.width, 1);
    EXPECT_EQ(canvas.State().position, (Point{5, 6}));
    // Both saves are used up.
    EXPECT_FALSE(canvas.RestoreDC(-1));
    EXPECT_FALSE(canvas.RestoreDC(first));
}

TEST(Canvas, LineToDrawsFromTheCurrentPositionAndMovesIt)
{
    RecordingCanvas canvas;
    canvas.SelectPen(Pen{2, Rgb(0, 0, 255)});
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    canvas.LineTo(30, 20); // no length: nothing to draw
    canvas.LineTo(30, 40);

    const auto& r = canvas.Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].op, Op::Line);
    EXPECT_EQ(r[0].points, (std::vector<Point>{{10, 20}, {30, 20}}));
    // Each record copies the state at draw time, so later selections do not change it.
    EXPECT_EQ(r[0].state.pen.width, 2);
    EXPECT_EQ(r[1].points, (std::vector<Point>{{30, 20}, {30, 40}}));
    EXPECT_EQ(canvas.State().position, (Point{30, 40}));
}

TEST(Canvas, ShapesAreNormalisedAndEmptyOnesDrawNothing)
{
    RecordingCanvas canvas;
    // An inverted rectangle is swapped into order before it is recorded.
    canvas.Rectangle({30, 40, 10, 20});
    canvas.Ellipse({10, 20, 10, 50});    // zero width
    // An arc in a zero-width box, a fill with the hollow brush, and a one-point polygon or
    // polyline each record nothing.
    canvas.Arc({5, 5, 5, 9}, {0, 0}, {1, 1});
    canvas.FillRect({30, 40, 10, 20}, SolidBrush(Rgb(1, 1, 1))); // inverted: GDI fills nothing
    canvas.FillRect({0, 0, 5, 5}, HollowBrush());
    canvas.Polygon(std::array{Point{1, 1}});
    canvas.Polyline(std::array{Point{1, 1}});

    const auto& r = canvas.Records();
    // Of the seven calls, only the inverted Rectangle reaches the backend.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].op, Op::Rectangle);
    EXPECT_EQ(r[0].rect, (Rect{10, 20, 30, 40}));
}

// wx computes an arc's aspect ratio from its box: a box under two pixels
// either way reaches the backend as the line of pixels it covers.
TEST(Canvas, AnArcUnderTwoPixelsAcrossDrawsAsALine)
{
    struct Case {
        Rect box;
        Op op;
        std::vector<Point> points;
    };
    // A box narrower than two pixels is checked first and gives the vertical line from its
    // top-left to its bottom-left corner, so the one-pixel box becomes a line one pixel long.
    // Otherwise a box under two pixels high gives the line along its top, here y 24 once
    // {5,25,25,24} is put in order. A two-pixel box stays an arc with its points as given.
    const Case cases[] = {
        {{5, 5, 6, 6}, Op::Line, {{5, 5}, {5, 6}}},       // one pixel
        {{5, 5, 6, 25}, Op::Line, {{5, 5}, {5, 25}}},     // one pixel wide
        {{5, 25, 25, 24}, Op::Line, {{5, 24}, {25, 24}}}, // one pixel high, given upside down
        {{5, 5, 7, 7}, Op::Arc, {{7, 6}, {5, 6}}},       // two pixels: still an arc
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.Arc(c.box, {7, 6}, {5, 6});
        const auto& r = canvas.Records();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].op, c.op);
        EXPECT_EQ(r[0].points, c.points);
    }
}

// Coordinates from a damaged file reach no backend beyond the device limit;
// a rectangle across the whole int range still covers the visible area.
TEST(Canvas, DeviceCoordinatesSaturateAtTheDeviceLimit)
{
    constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
    RecordingCanvas canvas;
    canvas.SelectPen(Pen{kMax, Rgb(0, 0, 0)});
    // A height of INT32_MIN cannot be negated in int32, yet the text records that follow must
    // still stay in device range.
    canvas.SelectFont(Font{"Arial", kMin, 0, 400, false, false, false});
    canvas.MoveTo(kMin, kMax);
    canvas.LineTo(kMax, kMin);
    canvas.Polyline(std::array{Point{kMin, 0}, Point{0, kMax}});
    canvas.Polygon(std::array{Point{kMax, kMax}, Point{0, 0}, Point{kMin, 5}});
    canvas.Arc({kMin, kMin, kMax, kMax}, {kMax, 0}, {kMin, 0});
    canvas.Rectangle({kMin, kMin, kMax, kMax});
    canvas.Ellipse({kMax, kMax, kMin, kMin});
    canvas.FillRect({kMin, 0, kMax, 10}, SolidBrush(Rgb(1, 2, 3)));
    canvas.FrameRect({kMin, 0, kMax, 10}, SolidBrush(Rgb(1, 2, 3)));
    canvas.Draw3dRect({kMin, kMin, kMax, kMax}, Rgb(1, 1, 1), Rgb(2, 2, 2));
    canvas.DrawFocusRect({0, kMin, 10, kMax});
    canvas.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    canvas.TextOut(kMin, kMax, "extreme");
    Rect box{kMin, kMin, kMax, kMax};
    canvas.DrawText("an extreme text", box, DT_WORDBREAK | DT_CENTER);

    // The twelve drawing calls make fifteen records, Draw3dRect giving four and each other call
    // one; MoveTo and the setters add none. So r[0] is the LineTo and r[4] the Rectangle.
    ASSERT_EQ(canvas.Records().size(), 15u);
    for (const auto& record : canvas.Records())
        EXPECT_EQ(testing_support::OutOfDeviceRange(record), "") << static_cast<int>(record.op);
    const auto& r = canvas.Records();
    // Both ends of the line from MoveTo's point are clamped to plus or minus kDeviceLimit.
    EXPECT_EQ(r[0].points, (std::vector<Point>{{-kDeviceLimit, kDeviceLimit}, {kDeviceLimit, -kDeviceLimit}}));
    EXPECT_EQ(r[4].rect, (Rect{-kDeviceLimit, -kDeviceLimit, kDeviceLimit, kDeviceLimit}));
    // The INT32_MAX pen width is clamped in the same way.
    EXPECT_EQ(r[0].state.pen.width, kDeviceLimit);
}

TEST(Canvas, FillSolidRectNormalisesAndLeavesItsColourAsBackground)
{
    RecordingCanvas canvas;
    canvas.FillSolidRect({20, 10, 10, 30}, Rgb(255, 255, 128));
    ASSERT_EQ(canvas.Records().size(), 1u);
    EXPECT_EQ(canvas.Records()[0].rect, (Rect{10, 10, 20, 30}));
    EXPECT_EQ(canvas.Records()[0].color, Rgb(255, 255, 128));
    // The fill colour stays behind as the background colour, where a later opaque TextOut would
    // use it.
    EXPECT_EQ(canvas.State().bkColor, Rgb(255, 255, 128));
}

TEST(Canvas, Draw3dRectFillsTheFourEdgesAsMfcDoes)
{
    RecordingCanvas canvas;
    const Color light = Rgb(255, 255, 255), dark = Rgb(255, 255, 0);
    // For this 5 by 6 box, the light top and left edges stop one pixel short. The dark right and
    // bottom edges therefore own the corners at (14,20) and (10,25).
    canvas.Draw3dRect({10, 20, 15, 26}, light, dark);

    const auto& r = canvas.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].rect, (Rect{10, 20, 14, 21})); // top, without the last column
    EXPECT_EQ(r[1].rect, (Rect{10, 20, 11, 25})); // left, without the last row
    EXPECT_EQ(r[2].rect, (Rect{14, 20, 15, 26})); // right column, full height
    EXPECT_EQ(r[3].rect, (Rect{10, 25, 15, 26})); // bottom row, full width
    EXPECT_EQ(r[0].color, light);
    EXPECT_EQ(r[1].color, light);
    EXPECT_EQ(r[2].color, dark);
    EXPECT_EQ(r[3].color, dark);
    // The last edge drawn, the dark bottom one, leaves its colour as the background, as
    // FillSolidRect does.
    EXPECT_EQ(canvas.State().bkColor, dark);
}

TEST(Canvas, ArcAnglesAreTheRadialsThroughThePoints)
{
    const Rect box{0, 0, 100, 100};
    const struct {
        Point point;
        double degrees;
    } cases[] = {
        {{100, 50}, 0}, {{50, 0}, 90}, {{0, 50}, 180}, {{50, 100}, 270}, {{400, 50}, 0}, {{100, 0}, 45},
    };
    for (const auto& c : cases) {
        const ArcAngles a = ArcRadialAngles(box, c.point, c.point);
        EXPECT_NEAR(a.start, c.degrees, 1e-6) << c.point.x << "," << c.point.y;
    }
    // The centre of an odd box lies between pixels.
    EXPECT_NEAR(ArcRadialAngles({0, 0, 11, 11}, {11, 5}, {0, 0}).start, 5.194428907734806, 1e-6);
}

TEST(Canvas, PointFontRoundsLikeMulDiv)
{
    // The first argument is in tenths of a point: -(80 * 96 / 720) is -10.67, rounded to the
    // nearest whole.
    EXPECT_EQ(PointFont(80, "Arial", 96).height, -11);  // 10.67
    EXPECT_EQ(PointFont(100, "Arial", 96).height, -13); // 13.33
    EXPECT_EQ(PointFont(75, "Arial", 600).height, -63); // 62.5 rounds up
    EXPECT_EQ(PointFont(80, "Arial", 96).face, "Arial");
}

// A positive height is a cell height, a negative one a character height, and 0 picks
// kDefaultFontCharHeight.
TEST(Canvas, ModelFontMeasuresByTheDocumentedRule)
{
    Font font;
    font.height = -11;
    const TextMetrics m = MeasureModelText(font, "abc");
    EXPECT_EQ(m.width, 15);
    EXPECT_EQ(m.height, 13);
    EXPECT_EQ(m.ascent, 11);
    font.weight = 700;
    EXPECT_EQ(MeasureModelText(font, "abc").width, 18);
    font.height = 15; // a cell height
    EXPECT_EQ(MeasureModelText(font, "").ascent, 12);
    font.height = 0;
    EXPECT_EQ(MeasureModelText(font, "").ascent, kDefaultFontCharHeight);
    // Characters, not bytes.
    font.height = -10;
    font.weight = 400;
    // The UTF8_ prefix is a marker, not text: only the two characters after it count, at 5 pixels
    // each.
    EXPECT_EQ(MeasureModelText(font, "UTF8_\xC3\xA4\xC3\xB6").width, 10);
    font.height = INT32_MIN;
    // INT32_MIN cannot be negated in int32, so the ascent saturates at INT32_MAX.
    EXPECT_EQ(MeasureModelText(font, "a").ascent, INT32_MAX);
}

TEST(Canvas, TextAlignmentPlacesTheBoxAroundTheReferencePoint)
{
    // "abcd" is 20 wide, 12 high with ascent 10, drawn at the reference (100,50). Centring moves
    // it left by 10 and right alignment by 20. Bottom alignment moves it up by the cell height to
    // 38, and baseline alignment up by the ascent to 40. "abc" is 15 wide and centres at 100 - 7.
    const struct {
        unsigned align;
        const char* text;
        double left, top;
    } cases[] = {
        {TA_LEFT | TA_TOP, "abcd", 100, 50},
        {TA_CENTER | TA_TOP, "abcd", 90, 50},
        {TA_CENTER | TA_TOP, "abc", 93, 50}, // 15 / 2 truncates
        {TA_RIGHT | TA_BOTTOM, "abcd", 80, 38},
        {TA_CENTER | TA_BASELINE, "abcd", 90, 40},
        {TA_LEFT | TA_BASELINE, "abcd", 100, 40},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.SelectFont(TenPixelFont());
        canvas.SetTextAlign(c.align);
        canvas.TextOut(100, 50, c.text);
        ASSERT_EQ(canvas.Records().size(), 1u);
        const TextRun& run = canvas.Records()[0].text;
        EXPECT_EQ(run.left, c.left) << c.align << " " << c.text;
        EXPECT_EQ(run.top, c.top) << c.align << " " << c.text;
        // Besides the computed box, the run keeps the reference point and the alignment as given.
        EXPECT_EQ(run.reference, (Point{100, 50}));
        EXPECT_EQ(run.align, c.align);
    }
}

TEST(Canvas, EscapementTurnsTheTextAboutTheReferencePoint)
{
    RecordingCanvas canvas;
    canvas.SelectFont(TenPixelFont(900));
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    canvas.TextOut(100, 50, "abcd"); // 20 x 12

    const TextRun& run = canvas.Records().at(0).text;
    EXPECT_EQ(run.escapement, 900);
    // Reads upwards: starts half its width below the point, its top edge on
    // the vertical through the point.
    const auto corners = run.Corners();
    EXPECT_NEAR(corners[0].x, 100, 1e-9);
    EXPECT_NEAR(corners[0].y, 60, 1e-9);
    EXPECT_NEAR(corners[1].x, 100, 1e-9);
    EXPECT_NEAR(corners[1].y, 40, 1e-9);
    // The corners follow the unturned box's order: top-left, top-right, bottom-right, bottom-left.
    // After the quarter turn, the bottom edge lies the 12-pixel cell height to the right, at x
    // 112.
    EXPECT_NEAR(corners[2].x, 112, 1e-9);
    EXPECT_NEAR(corners[2].y, 40, 1e-9);
    EXPECT_NEAR(corners[3].x, 112, 1e-9);
    EXPECT_NEAR(corners[3].y, 60, 1e-9);
}

TEST(Canvas, TextOutRecordsColoursAndModesAndIgnoresLineBreaks)
{
    RecordingCanvas canvas;
    canvas.SelectFont(TenPixelFont());
    canvas.SetTextColor(Rgb(92, 92, 92));
    canvas.SetBkMode(BkMode::Transparent);
    // CR and LF are dropped rather than drawn, leaving four characters that measure 20 pixels.
    canvas.TextOut(0, 0, "ab\r\ncd");
    canvas.TextOut(0, 0, ""); // nothing to draw

    ASSERT_EQ(canvas.Records().size(), 1u);
    const auto& record = canvas.Records()[0];
    EXPECT_EQ(record.text.text, "abcd");
    EXPECT_EQ(record.text.metrics.width, 20);
    EXPECT_EQ(record.state.textColor, Rgb(92, 92, 92));
    EXPECT_EQ(record.state.bkMode, BkMode::Transparent);
    // GetTextExtent drops the break in the same way: 4 characters by the 12-pixel cell.
    EXPECT_EQ(canvas.GetTextExtent("ab\ncd"), (Size{20, 12}));
}

// --- DrawText ---------------------------------------------------------------------

namespace {

// Gathers a DrawText call's text records: each line's text, its top-left corner truncated to whole
// pixels, the full run, and the height DrawText returned.
struct Drawn {
    std::vector<std::string> lines;
    std::vector<Point> at;
    std::vector<TextRun> runs;
    int32_t height = 0;
};

Drawn DrawTextIn(const std::string& text, Rect rect, unsigned format)
{
    RecordingCanvas canvas;
    canvas.SelectFont(TenPixelFont());
    Drawn drawn;
    drawn.height = canvas.DrawText(text, rect, format);
    for (const auto& record : canvas.Records()) {
        drawn.lines.push_back(record.text.text);
        drawn.at.push_back({static_cast<int32_t>(record.text.left), static_cast<int32_t>(record.text.top)});
        drawn.runs.push_back(record.text);
    }
    return drawn;
}

// DrawText rewrites the rect it is given, and this copy is returned. With DT_CALCRECT it may only
// measure, so no record may appear.
Rect CalcRect(const std::string& text, Rect rect, unsigned format)
{
    RecordingCanvas canvas;
    canvas.SelectFont(TenPixelFont());
    canvas.DrawText(text, rect, format | DT_CALCRECT);
    EXPECT_TRUE(canvas.Records().empty());
    return rect;
}

} // namespace

TEST(CanvasDrawText, CalcRectMeasuresTheWidestLineAndAllLines)
{
    const unsigned infoBox = DT_CALCRECT | DT_WORDBREAK | DT_CENTER;
    // The widest line, "CDE", is 15 pixels and two lines take 24. The rectangle keeps its top-left
    // corner, so with the offset of the next row it ends at 20 and 31, CRLF counting as one break.
    EXPECT_EQ(CalcRect("AB\nCDE", {0, 0, 10000, 10000}, infoBox), (Rect{0, 0, 15, 24}));
    EXPECT_EQ(CalcRect("AB\r\nCDE", {5, 7, 10000, 10000}, infoBox), (Rect{5, 7, 20, 31}));
    // A break at the very end starts no line; an empty line in between counts.
    EXPECT_EQ(CalcRect("K\n\nT\n\n", {0, 0, 100, 100}, DT_WORDBREAK), (Rect{0, 0, 5, 48}));
    // Words wrap at the right edge; a word wider than the rectangle widens it.
    EXPECT_EQ(CalcRect("aaaa bbbb cccc", {0, 0, 50, 0}, DT_WORDBREAK), (Rect{0, 0, 45, 24}));
    EXPECT_EQ(CalcRect("aaaaaaaaaaaaaa b", {0, 0, 20, 0}, DT_WORDBREAK), (Rect{0, 0, 70, 24}));
    // Without word breaks a long line stays one line.
    EXPECT_EQ(CalcRect("aaaa bbbb cccc", {0, 0, 50, 0}, 0), (Rect{0, 0, 70, 12}));
    // A single line drops the break, so "a\nb" measures as two characters, 10 pixels.
    EXPECT_EQ(CalcRect("a\nb", {0, 0, 50, 0}, DT_SINGLELINE), (Rect{0, 0, 10, 12}));
    // An empty text measures to nothing, unless DT_SINGLELINE still gives it one line's height.
    EXPECT_EQ(CalcRect("", {3, 3, 50, 50}, DT_WORDBREAK), (Rect{3, 3, 3, 3}));
    EXPECT_EQ(CalcRect("", {3, 3, 50, 50}, DT_SINGLELINE), (Rect{3, 3, 3, 15}));
}

TEST(CanvasDrawText, LinesAreAlignedInTheRectangleAndClippedToIt)
{
    const Rect rect{100, 200, 150, 300};
    Drawn centred = DrawTextIn("aaaa bbbb cccc", rect, DT_WORDBREAK | DT_CENTER);
    EXPECT_EQ(centred.lines, (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    // The rectangle is 50 wide: "aaaa bbbb" (45) starts at 100 + 2 and "cccc" (20) at 100 + 15.
    EXPECT_EQ(centred.at, (std::vector<Point>{{102, 200}, {115, 212}}));
    EXPECT_EQ(centred.height, 24);
    EXPECT_TRUE(centred.runs[0].clipped);
    EXPECT_EQ(centred.runs[0].clip, rect);
    // Each line is recorded left-top aligned at its computed corner, whatever the DT alignment
    // flags.
    EXPECT_EQ(centred.runs[0].align, TA_LEFT | TA_TOP);

    Drawn right = DrawTextIn("ab\ncde", rect, DT_RIGHT | DT_NOCLIP);
    // Right alignment ends each line at 150: "ab" starts at 140 and "cde" at 135.
    EXPECT_EQ(right.at, (std::vector<Point>{{140, 200}, {135, 212}}));
    EXPECT_FALSE(right.runs[0].clipped);

    // Empty lines take their height but draw nothing.
    Drawn gaps = DrawTextIn("a\n\nb", rect, 0);
    EXPECT_EQ(gaps.lines, (std::vector<std::string>{"a", "b"}));
    // The empty line still takes its 12 pixels, so "b" sits at 200 + 24 and the height is three
    // lines.
    EXPECT_EQ(gaps.at[1].y, 224);
    EXPECT_EQ(gaps.height, 36);
}

TEST(CanvasDrawText, AmpersandsAreMnemonicsUnlessNoPrefix)
{
    // A single & is dropped as a mnemonic marker, including the trailing one, while && becomes one
    // &.
    EXPECT_EQ(DrawTextIn("&File && Co&", {0, 0, 500, 50}, 0).lines, (std::vector<std::string>{"File & Co"}));
    EXPECT_EQ(DrawTextIn("&File && Co", {0, 0, 500, 50}, DT_NOPREFIX).lines,
              (std::vector<std::string>{"&File && Co"}));
}

TEST(CanvasDrawText, EllipsesShortenLinesThatDoNotFit)
{
    // 5 pixels a character.
    EXPECT_EQ(DrawTextIn("abcdefghij", {0, 0, 30, 20}, DT_SINGLELINE | DT_END_ELLIPSIS).lines,
              (std::vector<std::string>{"abc..."}));
    EXPECT_EQ(DrawTextIn("abcdef", {0, 0, 30, 20}, DT_SINGLELINE | DT_END_ELLIPSIS).lines,
              (std::vector<std::string>{"abcdef"}));
    // 70 pixels hold fourteen characters. The path keeps its last part whole and shortens the
    // start.
    EXPECT_EQ(DrawTextIn("/home/user/file.txt", {0, 0, 70, 20}, DT_SINGLELINE | DT_PATH_ELLIPSIS).lines,
              (std::vector<std::string>{"/h.../file.txt"}));
    // A UTF-8 text is cut between characters, never inside one.
    EXPECT_EQ(DrawTextIn("UTF8_\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4", {0, 0, 30, 20},
                         DT_SINGLELINE | DT_END_ELLIPSIS)
                  .lines,
              (std::vector<std::string>{"UTF8_\xC3\xA4\xC3\xB6\xC3\xBC..."}));
}

TEST(CanvasDrawText, EveryLineOfAUtf8TextStaysUtf8)
{
    // At 10 pixels each word gets its own line, and every line carries the UTF8_ marker again.
    const Drawn drawn = DrawTextIn("UTF8_\xC3\xA4" "b cd\nef", {0, 0, 10, 100}, DT_WORDBREAK);
    EXPECT_EQ(drawn.lines, (std::vector<std::string>{"UTF8_\xC3\xA4" "b", "UTF8_cd", "UTF8_ef"}));
}

// A backend may place a record of the piece instead of calling it again, so
// the piece sees a fresh canvas's attributes and leaves the caller's alone.
TEST(Canvas, ARepeatedPieceStartsFromFreshAttributesAndLeavesTheCanvasAsItWas)
{
    RecordingCanvas canvas;
    const Pen red{4, Rgb(255, 0, 0)};
    canvas.SelectPen(red);
    canvas.SetTextColor(Rgb(1, 2, 3));
    canvas.SetBkMode(BkMode::Transparent);
    canvas.MoveTo(5, 6);
    // The same piece is drawn twice; with the recording backend the callback runs both times.
    RepeatedPiece piece;
    int drawn = 0;
    for (int i = 0; i < 2; ++i) {
        // The callback gets the canvas itself, reset to fresh defaults with the position at the
        // origin. The caller's pen, colours, mode and position come back after it.
        canvas.DrawRepeated(piece, {0, 0, 10, 10}, [&](Canvas& target) {
            ++drawn;
            EXPECT_EQ(&target, &canvas);
            EXPECT_EQ(target.State().pen, Pen{});
            EXPECT_EQ(target.State().textColor, Rgb(0, 0, 0));
            EXPECT_EQ(target.State().bkMode, BkMode::Opaque);
            EXPECT_EQ(target.State().position, Point{});
            target.SelectPen(Pen{2, Rgb(0, 0, 255)});
            target.LineTo(3, 4);
        });
    }
    // A backend without records draws the piece each time.
    EXPECT_EQ(drawn, 2);
    ASSERT_EQ(canvas.Records().size(), 2u);
    // The record holds the pen the piece chose, not the caller's red one.
    EXPECT_EQ(canvas.Records()[0].state.pen, (Pen{2, Rgb(0, 0, 255)}));
    EXPECT_EQ(canvas.State().pen, red);
    EXPECT_EQ(canvas.State().textColor, Rgb(1, 2, 3));
    EXPECT_EQ(canvas.State().bkMode, BkMode::Transparent);
    EXPECT_EQ(canvas.State().position, (Point{5, 6}));
}
