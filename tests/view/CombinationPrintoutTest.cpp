// The combination print's pages on a recording canvas: how many pages, the
// overview cells in either orientation, a drawing scaled into its cell, the
// summary rows and the foot block.
//
// The device: 720 dpi, 28 units per mm in both orientations. On portrait
// paper the page less 20 mm margins is (385, 410)-(5215, 7710); at 720 dpi
// the body font's row is 125 + 2 x 20 = 165 high, the head band 233, the
// foot block 264, so the content area is (385, 643)-(5215, 7446), 6803 high:
// 41 rows, one of them the head row.

#include "tests/document/DocumentFixtures.h"
#include "TempFolder.h"

#include "view/CombinationPrintout.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using platform::RecordingCanvas;
using platform::Rect;
using Op = RecordingCanvas::Op;

// The fixture's recording canvas is built with this same resolution, so the rows and text widths
// the printout measures on it match the device: a body row of 165 and the bold widths 360 and 720
// the summary test uses.
constexpr int32_t kDpi = 720;
// Summary rows on a portrait page: the content area's 6803 / 165 gives 41 whole rows, and one of
// them is the head row.
constexpr int32_t kRowsPerPage = 40;

// The landscape values are the portrait ones with each pair swapped. With 20 mm = 560 units, the
// portrait page (385, 410)-(5215, 7710) is the 5950 x 8420 sheet less 560 on each side, shifted by
// 175 and 150.
view::PrintDevice Device()
{
    view::PrintDevice device;
    device.portrait = {5600, 8120, 200, 290, 5950, 8420, 175, 150};
    device.landscape = {8120, 5600, 290, 200, 8420, 5950, 150, 175};
    device.dotsPerInch = kDpi;
    return device;
}

// Every entry carries the same path. The default one names no file the tests create, so its cells
// have nothing to draw but their frame and path.
std::vector<CCombinationFile> Files(std::size_t count, const std::string& path = "/nowhere/a.bv2")
{
    return std::vector<CCombinationFile>(count, CCombinationFile(path));
}

// Row i holds i + 1, i + 10, "ON" + i and "Caption " + i. The second number is the one the Qty
// column prints: row 40 shows 50, as the summary test expects.
std::vector<CCombinationArticle> Totals(std::size_t count)
{
    std::vector<CCombinationArticle> totals;
    for (std::size_t i = 0; i < count; ++i)
        totals.push_back({static_cast<int64_t>(i) + 1, static_cast<int64_t>(i) + 10, "ON" + std::to_string(i),
                          "Caption " + std::to_string(i)});
    return totals;
}

// A logo of white paper but its black top left pixel.
view::PrintLogo Logo()
{
    platform::PictureImage picture{view::PrintLogo::kWidth, view::PrintLogo::kHeight,
                                   std::vector<uint8_t>(view::PrintLogo::kWidth * view::PrintLogo::kHeight * 4, 255)};
    // Zeroes only the first pixel's three colour bytes, and its alpha stays 255. The foot-block
    // test therefore finds exactly one black fill.
    std::fill_n(picture.rgba.begin(), 3, 0);
    return view::PrintLogo(std::move(picture));
}

// Every printout gets the same foot block, so the foot-block test can look for its version text
// and printed date at fixed places. The device is a parameter so that tests can change the paper.
view::CombinationPrintout Printout(std::vector<CCombinationFile> files, std::vector<CCombinationArticle> totals,
                                   bool landscape = false, view::PrintDevice device = Device())
{
    return view::CombinationPrintout(std::move(files), std::move(totals), device, landscape,
                                     view::CombinationFootBlock("Version 1.2.3", {5, 3, 2026}, Logo()));
}

// A text record cut down to what the tests compare: its string, reference point and alignment.
// Whole lists can then be compared with == and printed in failure messages.
struct Text {
    std::string text;
    platform::Point at;
    unsigned align;
    friend bool operator==(const Text&, const Text&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Text& t)
    {
        return os << '"' << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") align " << t.align;
    }
};

// Keeps the canvas's record order, which the summary test relies on when it compares the full
// list.
std::vector<Text> TextsOf(const RecordingCanvas& canvas)
{
    std::vector<Text> texts;
    for (const auto& record : canvas.Records()) {
        if (record.op == Op::Text)
            texts.push_back({record.text.text, record.text.reference, record.text.align});
    }
    return texts;
}

// Matches text, point and alignment exactly, so a text drawn one unit off does not count.
bool HasText(const RecordingCanvas& canvas, const Text& text)
{
    const std::vector<Text> texts = TextsOf(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class CombinationPrintoutTest : public document_fixtures::DocumentTest {
protected:
    // Puts readable words into the global language table before each test, so the expected strings
    // below are plain English. The paging pattern "{0} of {1}" is what turns page 2 of 3 into "2
    // of 3".
    void SetUp() override
    {
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LID_TXT_PRINT_COMBINED_OVERVIEW_TITLE", "Overview"},
                 {"LID_TXT_PRINT_COMBINED_OVERVIEW_SUMMARY", "Summary"},
                 {"LID_TXT_PRINT_COMBINED_COUNT", "Qty"},
                 {"LID_TXT_PRINT_COMBINED_ORDERNR", "Order no."},
                 {"LID_TXT_PRINT_COMBINED_CAPTION", "Description"},
                 {"LID_TXT_PRINT_COMBINED_PRINTPAGE", "Page:"},
                 {"LID_TXT_PRINT_COMBINED_PRINTDATE", "Print date:"},
                 {"LID_TXT_PRINT_COMBINED_PAGING", "{0} of {1}"}})
            g_LanguageTable[key] = text;
    }

    // Each test has one canvas, and its records pile up over Paginate and every DrawPage until
    // ClearRecords. Tests therefore clear it wherever earlier drawing could match a check.
    RecordingCanvas canvas{kDpi};
};

TEST_F(CombinationPrintoutTest, PagesAreOverviewPagesOfEightThenSummaryPages)
{
    // Overview pages hold eight files each and come first, followed by summary pages of 40 rows.
    // For example, 9 files take 2 overview pages and 81 totals take 3 summary pages, making 5 in
    // all.
    const struct {
        std::size_t files;
        std::size_t totals;
        int32_t pages;
    } cases[] = {
        {1, 0, 1}, {8, 0, 1}, {9, 0, 2}, {16, 0, 2}, {17, 0, 3},
        {1, kRowsPerPage, 2}, {1, kRowsPerPage + 1, 3}, {9, 2 * kRowsPerPage + 1, 5},
        {0, 0, 1}, // a job prints one page even with nothing on it
    };
    for (const auto& c : cases) {
        view::CombinationPrintout printout = Printout(Files(c.files), Totals(c.totals));
        EXPECT_EQ(printout.Paginate(canvas), c.pages) << c.files << " files, " << c.totals << " totals";
        EXPECT_EQ(printout.RowsPerSummaryPage(), kRowsPerPage);
        EXPECT_FALSE(printout.IsLandscape(1));
    }
    // Paginate only measures: after nine paginations the canvas still holds no records.
    EXPECT_TRUE(canvas.Records().empty());
}

TEST_F(CombinationPrintoutTest, PortraitContentHasTwoColumnsOfFourAndLandscapeFourColumnsOfTwo)
{
    view::CombinationPrintout portrait = Printout(Files(1), {});
    portrait.Paginate(canvas);
    // 4830 x 6803: cells 2415 x 1700; the last column and row take the rest.
    EXPECT_EQ(portrait.OverviewCell(0), (Rect{385, 643, 2800, 2343}));
    EXPECT_EQ(portrait.OverviewCell(1), (Rect{2800, 643, 5215, 2343}));
    // Row 3 starts at 643 + 3 x 1700 = 5743 and runs to 7446. It is 1703 high, taking the 3 units
    // that 6803 / 4 leaves over.
    EXPECT_EQ(portrait.OverviewCell(6), (Rect{385, 5743, 2800, 7446}));
    EXPECT_EQ(portrait.OverviewCell(7), (Rect{2800, 5743, 5215, 7446}));

    // The landscape page is (410, 385)-(7710, 5215). Less the head band of 233 and the foot block
    // of 264, its content area runs from 618 down to 4951.
    view::CombinationPrintout landscape = Printout(Files(1), {}, true);
    landscape.Paginate(canvas);
    EXPECT_TRUE(landscape.IsLandscape(1));
    // (410, 618)-(7710, 4951), 7300 x 4333: cells 1825 x 2166.
    EXPECT_EQ(landscape.OverviewCell(0), (Rect{410, 618, 2235, 2784}));
    EXPECT_EQ(landscape.OverviewCell(3), (Rect{5885, 618, 7710, 2784}));
    // The second row runs from 2784 to 4951, 2167 high, taking the one unit that 4333 / 2 leaves.
    EXPECT_EQ(landscape.OverviewCell(4), (Rect{410, 2784, 2235, 4951}));
    EXPECT_EQ(landscape.OverviewCell(7), (Rect{5885, 2784, 7710, 4951}));
}

// On paper whose content area does not divide evenly, the last column and
// the last row reach the content area's edge, in both orientations.
TEST_F(CombinationPrintoutTest, TheLastColumnAndRowTakeWhatTheDivisionLeaves)
{
    view::PrintDevice uneven = Device();
    uneven.portrait.physicalWidth += 3;
    uneven.portrait.physicalHeight += 3;
    uneven.landscape.physicalWidth += 3;
    // Landscape height grows by 4 rather than 3. If the content grows with the paper, 4333 + 3 =
    // 4336 would still split evenly into two rows, while 4337 leaves one over, as the asserts in
    // the loop require.
    uneven.landscape.physicalHeight += 4;
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        view::CombinationPrintout printout = Printout(Files(1), {}, landscape, uneven);
        printout.Paginate(canvas);
        // Without clearing, the landscape pass would find the portrait page's frame first.
        canvas.ClearRecords();
        printout.DrawPage(canvas, 1);
        const auto frame = std::find_if(canvas.Records().begin(), canvas.Records().end(),
                                        [](const auto& r) { return r.op == Op::FrameRect; });
        ASSERT_NE(frame, canvas.Records().end());
        const Rect content = frame->rect; // the first frame is the content area's
        const int32_t columns = landscape ? 4 : 2;
        // Portrait has two columns of four rows and landscape four columns of two rows. Cells are
        // numbered row by row.
        const int32_t rows = 8 / columns;
        ASSERT_NE(content.Width() % columns, 0);
        ASSERT_NE(content.Height() % rows, 0);
        for (int32_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const Rect cell = printout.OverviewCell(k);
            const int32_t column = k % columns;
            const int32_t row = k / columns;
            EXPECT_EQ(cell.left, content.left + column * (content.Width() / columns));
            EXPECT_EQ(cell.top, content.top + row * (content.Height() / rows));
            EXPECT_EQ(cell.right, column == columns - 1 ? content.right : cell.left + content.Width() / columns);
            EXPECT_EQ(cell.bottom, row == rows - 1 ? content.bottom : cell.top + content.Height() / rows);
        }
    }
}

TEST_F(CombinationPrintoutTest, PaperTooSmallForTwoRowsStillPutsOneRowOnEachPage)
{
    view::PrintDevice tiny = Device();
    tiny.portrait = {280, 280, 10, 10, 1200, 1300, 0, 0};  // 45 mm of 28 units per mm
    view::CombinationPrintout printout = Printout(Files(1), Totals(3), false, tiny);
    // Paper this small leaves no room for a row, yet each page still takes one. That gives one
    // overview page plus three summary pages of one row each.
    EXPECT_EQ(printout.Paginate(canvas), 4);
    EXPECT_EQ(printout.RowsPerSummaryPage(), 1);
    // Page (560, 560)-(640, 740): the content area is empty at (560, 793).
    printout.DrawPage(canvas, 4);
    // Row 2, alone on page 4, sits under the head row at the content area's top, although that
    // area has no height. Its order number stands past the padding and the Qty column's 360.
    EXPECT_TRUE(HasText(canvas, {"ON2", {560 + 20 + 360, 793 + 165 + 20}, platform::TA_LEFT}));
}

TEST_F(CombinationPrintoutTest, ASummaryPageListsItsRowsUnderTheBoldHeadRow)
{
    view::CombinationPrintout printout = Printout(Files(1), Totals(kRowsPerPage + 1));
    // Page 2 holds rows 0 to 39, so page 3 holds row 40 alone.
    ASSERT_EQ(printout.Paginate(canvas), 3);
    printout.DrawPage(canvas, 3);

    // w1 = "Qty   " and w2 = "Order no.   " in bold: 360 and 720.
    const int32_t L = 385, T = 643, R = 165, pA = 20, w1 = 360, w2 = 720;
    std::vector<Text> texts = TextsOf(canvas);
    // Drops what the page draws before its title. The equality that follows then also shows that
    // nothing comes after the last row's caption.
    texts.erase(texts.begin(), std::find_if(texts.begin(), texts.end(), [](const Text& t) { return t.text == "Summary"; }));
    // The count is right-aligned at the Qty column's right edge less the padding, L + w1 - pA. The
    // other columns start one padding past their left lines.
    EXPECT_EQ(texts, (std::vector<Text>{
                         {"Summary", {385 + 29, 410 + 29}, platform::TA_LEFT},
                         {"Qty", {L + pA, T + pA}, platform::TA_LEFT},
                         {"Order no.", {L + pA + w1, T + pA}, platform::TA_LEFT},
                         {"Description", {L + pA + w1 + w2, T + pA}, platform::TA_LEFT},
                         {"50", {L + w1 - pA, T + R + pA}, platform::TA_RIGHT},
                         {"ON40", {L + pA + w1, T + R + pA}, platform::TA_LEFT},
                         {"Caption 40", {L + pA + w1 + w2, T + R + pA}, platform::TA_LEFT},
                     }));
    // The head row is drawn bold (weight 700) and the data row in normal weight (400).
    for (const auto& record : canvas.Records()) {
        if (record.op == Op::Text && (record.text.text == "Qty" || record.text.text == "ON40")) {
            EXPECT_EQ(record.state.font.weight, record.text.text == "Qty" ? 700 : 400);
        }
    }
    // Under the head row and the one row a line across; column lines
    // beside both.
    const auto lines = symbol_fixtures::Lines(canvas);
    // The horizontal lines run from the content area's left edge to its right edge at 5215.
    for (const auto& line : {std::pair<platform::Point, platform::Point>{{L, T + R}, {5215, T + R}},
                             {{L, T + 2 * R}, {5215, T + 2 * R}},
                             {{L + w1, T}, {L + w1, T + R}},
                             {{L + w1 + w2, T + R}, {L + w1 + w2, T + 2 * R}}})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line.first.x << "," << line.first.y;
}

TEST_F(CombinationPrintoutTest, TheFootBlockNumbersPagesAcrossTheJobAndDatesThePrint)
{
    view::CombinationPrintout printout = Printout(Files(9), Totals(1));
    // Nine files need two overview pages and the one total a summary page, so page 2 is the second
    // overview page.
    ASSERT_EQ(printout.Paginate(canvas), 3);
    printout.DrawPage(canvas, 2);
    // Foot (385, 7446)-(5215, 7710); small font cell 100: p 16, q 132; the
    // label column is "Print date:   " wide (560); the block splits at 3605.
    EXPECT_TRUE(HasText(canvas, {"Page:", {401, 7462}, platform::TA_LEFT}));
    EXPECT_TRUE(HasText(canvas, {"Print date:", {401, 7594}, platform::TA_LEFT}));
    // The values start at 945: the left edge 385 plus the label column's 560.
    EXPECT_TRUE(HasText(canvas, {"2 of 3", {945, 7462}, platform::TA_LEFT}));
    EXPECT_TRUE(HasText(canvas, {"05.03.2026", {945, 7594}, platform::TA_LEFT}));
    EXPECT_TRUE(HasText(canvas, {"Version 1.2.3", {3605, 7710 - 75}, platform::TA_LEFT}));
    const auto lines = symbol_fixtures::Lines(canvas);
    // The vertical split at 3605 spans the full foot height; 3605 is 385 plus two thirds of 4830.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::pair<platform::Point, platform::Point>{{3605, 7446}, {3605, 7710}}),
              lines.end());
    // The line between the two foot rows lies at 7446 + 132 = 7578 and spans only the left part.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::pair<platform::Point, platform::Point>{{385, 7578}, {3605, 7578}}),
              lines.end());

    // The logo's one black pixel, in the right half of the block's right
    // third (4410, 7446)-(5215, 7710).
    const auto fills = symbol_fixtures::RecordsOf(canvas, Op::FillRect);
    // The only fill on the page is the logo's black pixel; its white pixels add none.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, platform::Rgb(0, 0, 0));
    // The right third runs from 3605 to 5215, and its middle is (3605 + 5215) / 2 = 4410.
    EXPECT_GE(fills[0].rect.left, 4410);
    EXPECT_GT(fills[0].rect.top, 7446);
    EXPECT_LT(fills[0].rect.bottom, 7710);

    // One overview page alone is page 1 of 1.
    view::CombinationPrintout single = Printout(Files(1), {});
    ASSERT_EQ(single.Paginate(canvas), 1);
    // Page 2 above was also an overview page, so without clearing, its title would satisfy the
    // check below.
    canvas.ClearRecords();
    single.DrawPage(canvas, 1);
    EXPECT_TRUE(HasText(canvas, {"1 of 1", {945, 7462}, platform::TA_LEFT}));
    // The title sits at the page's top left plus 29, the same place as the summary page's title.
    EXPECT_TRUE(HasText(canvas, {"Overview", {414, 439}, platform::TA_LEFT}));
}

TEST_F(CombinationPrintoutTest, EachDrawingIsScaledIntoItsCellWithGreyTextsAndObjectsOnly)
{
    testing_support::TempFolder folder;
    CLibraryObject& library = document_fixtures::AddLibrary(5, 1000, 500);
    document_fixtures::AddBottomPoint(library, 1, 0);
    document_fixtures::AddBottomPoint(library, 1, 1000);
    CBrenvikCADDoc doc;
    CCadObject& object = document_fixtures::Place(doc, library, 0, 0);
    // Info boxes are off on both placed objects, so what cell 1 shows is only the objects, texts
    // and their lines.
    object.m_bShowInfoBox = 0;
    document_fixtures::Place(doc, library, 1000, 0).m_bShowInfoBox = 0;
    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_strText = "Main";
    doc.Texts().back()->m_dX = 1000;
    doc.Texts().back()->m_dY = 1000;
    doc.Texts().back()->m_dHeight = 200;
    // With loading off, the edit cycle derives connections. The assert makes sure some exist, so
    // the no-ellipse check has markers that could have been drawn.
    DrawingBuilder::SetLoading(doc, false);
    doc.RunEditCycle();
    ASSERT_FALSE(doc.Connections().empty());
    const std::string path = folder / "main.bv2";
    ASSERT_TRUE(document_fixtures::WriteFile(path, document_fixtures::DrawingBytes(doc)));

    // Two entries of the same file fill cells 0 and 1; the checks below look only at cell 1.
    view::CombinationPrintout printout = Printout(Files(2, path), {});
    ASSERT_EQ(printout.Paginate(canvas), 1);
    printout.DrawPage(canvas, 1);

    // Cell 1 (2800, 643)-(5215, 2343) less 10 mm: (3080, 923)-(4935, 2063).
    const Rect area{3080, 923, 4935, 2063};
    const Rect extents = doc.GetDrawingExtents(false);
    // The drawing is fitted into the 1855 x 1140 area by the smaller of the two scales, which
    // keeps its aspect.
    const double s = std::min(1855.0 / extents.Width(), 1140.0 / extents.Height());
    // Chosen so that (extents.left - origin.x) x s comes to about 3080 and (extents.top -
    // origin.y) x s to about 923. The drawing's top left thus lands on the area's top left, up to
    // truncation.
    const platform::Point origin{extents.left - static_cast<int32_t>(3080 / s),
                                 extents.top - static_cast<int32_t>(923 / s)};
    bool grey = false;
    for (const auto& record : canvas.Records()) {
        EXPECT_NE(record.op, Op::Ellipse);  // no connection markers, no text anchors
        // An x past 2800 picks the copy in cell 1 rather than the one in cell 0.
        if (record.op == Op::Text && record.text.text == "Main" && record.text.reference.x > 2800) {
            grey = true;
            EXPECT_EQ(record.state.textColor, platform::Rgb(208, 208, 208));
            EXPECT_EQ(record.text.align, platform::TA_CENTER | platform::TA_BASELINE);
            // The font height is the text's 200 scaled and truncated, given as a negative value.
            EXPECT_EQ(record.state.font.height, -static_cast<int32_t>(200 * s));
            EXPECT_EQ(record.text.reference, (platform::Point{static_cast<int32_t>((1000 - origin.x) * s),
                                                              static_cast<int32_t>((1000 - origin.y) * s)}));
        }
    }
    EXPECT_TRUE(grey);
    int inArea = 0;
    for (const auto& [from, to] : symbol_fixtures::Lines(canvas)) {
        // Takes only the lines that start in cell 1 below y 700. Each end may stray one unit
        // outside the area for rounding.
        if (from.x > 2800 && from.y < 2343 && from.y > 700) {
            ++inArea;
            for (const platform::Point p : {from, to}) {
                EXPECT_GE(p.x, area.left - 1);
                EXPECT_LE(p.x, area.right + 1);
                EXPECT_GE(p.y, area.top - 1);
                EXPECT_LE(p.y, area.bottom + 1);
            }
        }
    }
    EXPECT_GT(inArea, 0);
    // Cell 1 gets a frame of exactly its own rectangle.
    EXPECT_TRUE(std::any_of(canvas.Records().begin(), canvas.Records().end(), [&](const auto& record) {
        return record.op == Op::FrameRect && record.rect == printout.OverviewCell(1);
    }));
}

TEST_F(CombinationPrintoutTest, AFileGoneSinceItWasReadKeepsItsFrameAndShortenedPath)
{
    const std::string path = "/a/very/long/folder/name/that/does/not/fit/into/one/overview/cell/at/all/"
                             "and/goes/on/and/on/and/on/beyond/the/right/edge/drawing.bv2";
    view::CombinationPrintout printout = Printout(Files(1, path), {});
    ASSERT_EQ(printout.Paginate(canvas), 1);
    printout.DrawPage(canvas, 1);
    const std::vector<Text> texts = TextsOf(canvas);
    // The shown path keeps its start and the file name, with ".../" where the middle was cut.
    const auto shown = std::find_if(texts.begin(), texts.end(), [](const Text& t) { return t.text.ends_with("/drawing.bv2"); });
    ASSERT_NE(shown, texts.end());
    EXPECT_TRUE(shown->text.starts_with("UTF8_/a/very/"));
    EXPECT_NE(shown->text.find(".../drawing.bv2"), std::string::npos);
    // 1 mm inside the cell.
    EXPECT_EQ(shown->at, (platform::Point{385 + 28, 643 + 28}));
    // The frame is drawn although the file cannot be read.
    EXPECT_TRUE(std::any_of(canvas.Records().begin(), canvas.Records().end(), [&](const auto& record) {
        return record.op == Op::FrameRect && record.rect == printout.OverviewCell(0);
    }));
}

} // namespace
