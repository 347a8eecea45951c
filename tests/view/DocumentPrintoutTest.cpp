// The printout of a drawing, page by page on a recording canvas: which
// section each page holds, in which orientation, with which rows, and the
// texts of its title band and footer.
//
// The fake paper is 20 device units per mm with the printable area at the
// sheet's corner, so the margin is 400. At 600 dpi the model fonts give
// cells of 103 (10 pt), 83 (8 pt, "X") and 146 (14 pt, "G"): the title band
// is 146 + 2 * 24 = 194, the footer 6 * (83 + 2 * 13) = 654, the hint's
// line above it 83 + 2 * 13 = 109, and table rows and headers
// 103 + 2 * 24 = 151. The portrait content area is 4337 high, which leaves
// the rows exactly 28 x 151 = 4228, a header and 27 rows; landscape rows
// get 2752, a header and 17 rows.

#include "PrintChoice.h"
#include "tests/document/DocumentFixtures.h"

#include "view/DocumentPrintout.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace document_fixtures;
using platform::RecordingCanvas;

namespace {

constexpr int32_t kDpi = 600;

view::PrintDevice FakePaper()
{
    view::PrintDevice device;
    device.portrait = {4400, 5880, 220, 294, 4400, 5985, 0, 0};
    device.landscape = {5880, 4400, 294, 220, 5876, 4509, 0, 0};
    device.dotsPerInch = kDpi;
    return device;
}

using print_choice::PrintChoice;

std::vector<RecordingCanvas::Record> TextRecords(const RecordingCanvas& canvas)
{
    std::vector<RecordingCanvas::Record> texts;
    std::copy_if(canvas.Records().begin(), canvas.Records().end(), std::back_inserter(texts),
                 [](const auto& r) { return r.op == RecordingCanvas::Op::Text; });
    return texts;
}

// The text written on the same line right of `label`, nearest to it; empty
// when there is none or the nearest is the next block's label.
std::string ValueBeside(const RecordingCanvas& canvas, const std::string& label)
{
    const auto texts = TextRecords(canvas);
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& r) { return r.text.text == label; });
    if (found == texts.end())
        return "(no label " + label + ")";
    const RecordingCanvas::Record* nearest = nullptr;
    for (const auto& r : texts) {
        if (r.text.reference.y == found->text.reference.y && r.text.reference.x > found->text.reference.x &&
            (!nearest || r.text.reference.x < nearest->text.reference.x))
            nearest = &r;
    }
    return nearest && !nearest->text.text.ends_with(':') ? nearest->text.text : std::string();
}

class DocumentPrintoutTest : public DocumentTest {
protected:
    DocumentPrintoutTest()
    {
        g_LanguageTable = {
            {"DLG_PAGESETUP_OPT_IMAGE", "Drawing"},
            {"LID_TXT_PRINT_PIECELIST_TITLE", "Parts"},
            {"LID_TXT_PRINT_CONNECTIONLIST_TITLE", "Connections"},
            {"LID_TXT_PRINT_PIECECONNECTIONLIST_TITLE", "Combined"},
            {"LID_TXT_PRINT_TENDERTEXTS_TITLE", "Tender"},
            {"DLG_PROJECTPROPS_PROJECT", "Project"},
            {"DLG_PROJECTPROPS_MEDIA", "Medium:"},
            {"DLG_PROJECTPROPS_AUTHOR", "Author:"},
            {"DLG_PROJECTPROPS_DESCRIPTION", "Description:"},
            {"LID_TXT_DESCRIPTION_EXT", "Description:"},
            {"LID_TXT_PRINT_COMMON_PAGE", "Page:"},
            {"LID_TXT_PRINT_COMMON_FILE", "File:"},
            {"LID_TXT_PRINT_COMMON_DATE", "Date:"},
            {"LID_TXT_PRINT_COMMON_PRINTDATE", "Printed:"},
            {"LID_TXT_PRINT_COMMON_PAGING", "{0} of {1}"},
            {"LID_TXT_PRINT_COMMON_SCALING", "Scale"},
            {"LID_MEDIA_GAS", "Gas"},
            {"LID_MEDIA_WATER", "Water"},
        };
    }

    void Choose(PrintChoice print, PrintChoice landscape) { print_choice::Choose(doc, print, landscape); }

    // Objects numbered from 1, each its own article "ON-<number>", without
    // connections.
    void PlaceObjects(int count)
    {
        for (int i = 1; i <= count; ++i) {
            CLibraryObject& library = AddLibrary(1000 + i, 1000, 100);
            library.m_strOrderNumber = "ON-" + std::to_string(i);
            Place(doc, library, i * 2000.0, 0);
        }
    }

    view::DocumentPrintout Printout()
    {
        return view::DocumentPrintout(doc, FakePaper(), frame, view::PrintLogo());
    }

    // Page `page` in short: "title|page text|L or P|first-last row", the
    // rows named by their order numbers' numbers ("-" for none).
    static std::string Describe(view::DocumentPrintout& printout, int32_t page)
    {
        RecordingCanvas canvas(kDpi);
        printout.DrawPage(canvas, page);
        const platform::Font title = platform::PointFont(140, "Arial", kDpi);
        const platform::Font small = platform::PointFont(80, "Arial", kDpi);
        const platform::Font normal = platform::PointFont(100, "Arial", kDpi);
        std::string titleText, pageText;
        std::vector<std::string> rows;
        for (const auto& r : TextRecords(canvas)) {
            if (r.state.font == title)
                titleText = r.text.text;
            else if (r.state.font == small && r.text.reference.y == 400 + 24)
                pageText = r.text.text;
            else if (r.state.font == normal && r.text.text.starts_with("ON-"))
                rows.push_back(r.text.text.substr(3));
        }
        return titleText + "|" + pageText + "|" + (printout.IsLandscape(page) ? "L" : "P") + "|" +
               (rows.empty() ? "-" : rows.front() + "-" + rows.back());
    }

    CBrenvikCADDoc doc;
    view::PrintFrameInputs frame{"1.2.3", std::chrono::year{2026} / 3 / 5, "Plan.bv2"};
};

TEST_F(DocumentPrintoutTest, PagesFollowTheSectionsWithTheirOrientationsAndRows)
{
    const struct {
        const char* name;
        PrintChoice print;
        PrintChoice landscape;
        int objects;
        std::vector<std::string> pages;
    } cases[] = {
        {"only the drawing", {1, 0, 0, 0, 0}, {}, 3, {"Drawing||P|-"}},
        {"drawing landscape, parts portrait, empty connection list",
         {1, 1, 1, 0, 0},
         {1, 0, 0, 0, 0},
         60,
         {"Drawing||L|-", "Parts|1 / 3|P|1-27", "Parts|2 / 3|P|28-54", "Parts|3 / 3|P|55-60",
          "Connections|1 / 1|P|-"}},
        {"the combined list replaces both lists and sets the first page",
         {0, 1, 1, 1, 1},
         {0, 0, 0, 1, 0},
         40,
         {"Combined|1 / 3|L|1-17", "Combined|2 / 3|L|18-34", "Combined|3 / 3|L|35-40", "Tender|1 / 1|P|-"}},
        {"rows filling the page exactly", {0, 1, 0, 0, 0}, {}, 27, {"Parts|1 / 1|P|1-27"}},
        {"one row more", {0, 1, 0, 0, 0}, {}, 28, {"Parts|1 / 2|P|1-27", "Parts|2 / 2|P|28-28"}},
        {"an empty parts list", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, 0, {"Parts|1 / 1|L|-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingBuilder::KeepObjects(doc);
        Choose(c.print, c.landscape);
        PlaceObjects(c.objects);
        view::DocumentPrintout printout = Printout();
        RecordingCanvas measurer(kDpi);
        const int32_t pageCount = printout.Paginate(measurer);
        EXPECT_TRUE(measurer.Records().empty());
        ASSERT_EQ(pageCount, static_cast<int32_t>(c.pages.size()));
        // Pages come from what the walk kept, in any order.
        std::vector<std::string> pages(c.pages.size());
        for (int32_t page = pageCount; page >= 1; --page)
            pages[page - 1] = Describe(printout, page);
        EXPECT_EQ(pages, c.pages);
    }
}

TEST_F(DocumentPrintoutTest, WithNothingChosenOneBlankLandscapePageIsPrinted)
{
    Choose({}, {});
    PlaceObjects(3);
    view::DocumentPrintout printout = Printout();
    RecordingCanvas canvas(kDpi);
    EXPECT_EQ(printout.Paginate(canvas), 1);
    EXPECT_TRUE(printout.IsLandscape(1));
    printout.DrawPage(canvas, 1);
    EXPECT_TRUE(canvas.Records().empty());
}

TEST_F(DocumentPrintoutTest, FooterShowsProjectFileDatesAndPagingOnEveryPageEvenAnEmptyOne)
{
    // Page 2 of 5: the drawing, three parts pages, an empty connection list.
    Choose({1, 1, 1, 0, 0}, {1, 0, 0, 0, 0});
    PlaceObjects(60);
    doc.m_strProjectName = "Ringstra\xDF" "e";
    doc.m_strAuthor = "Meier";
    doc.m_Date = {OleDate::Valid, 45456.5};
    doc.m_nMedium = 2;
    view::DocumentPrintout printout = Printout();
    RecordingCanvas measurer(kDpi);
    ASSERT_EQ(printout.Paginate(measurer), 5);

    for (const int32_t page : {2, 5}) {
        SCOPED_TRACE(page);
        RecordingCanvas canvas(kDpi);
        printout.DrawPage(canvas, page);
        EXPECT_EQ(ValueBeside(canvas, "Project:"), "Ringstra\xDF" "e");
        EXPECT_EQ(ValueBeside(canvas, "Medium:"), "Water");
        EXPECT_EQ(ValueBeside(canvas, "Author:"), "Meier");
        EXPECT_EQ(ValueBeside(canvas, "Page:"), std::to_string(page) + " of 5");
        EXPECT_EQ(ValueBeside(canvas, "File:"), "Plan.bv2");
        EXPECT_EQ(ValueBeside(canvas, "Date:"), "13.06.2024");
        EXPECT_EQ(ValueBeside(canvas, "Printed:"), "05.03.2026");
        // Title band, content area and footer band are framed.
        std::vector<platform::Rect> frames;
        for (const auto& r : canvas.Records())
            if (r.op == RecordingCanvas::Op::FrameRect)
                frames.push_back(r.rect);
        for (const platform::Rect band : {platform::Rect{400, 400, 4000, 594}, platform::Rect{400, 594, 4000, 4931},
                                          platform::Rect{400, 4931, 4000, 5585}})
            EXPECT_NE(std::find(frames.begin(), frames.end(), band), frames.end());
    }
}

// Labels sit a sixth of the small font's cell (13) inside their block;
// values start that far right of the widest label of their block and two
// blanks: "Description:  " on the left, "Printed:  " on the right, whose
// block starts a third of the width from the right edge (at 2800).
TEST_F(DocumentPrintoutTest, FooterValuesStartBehindTheWidestLabelOfTheirBlock)
{
    Choose({1, 0, 0, 0, 0}, {});
    doc.m_strProjectName = "P";
    doc.m_strAuthor = "A";
    doc.m_Date = {OleDate::Valid, 45456.5};
    doc.m_nMedium = 1;
    view::DocumentPrintout printout = Printout();
    RecordingCanvas canvas(kDpi);
    printout.Paginate(canvas);
    printout.DrawPage(canvas, 1);
    canvas.SelectFont(platform::PointFont(80, "Arial", kDpi));
    const int32_t leftValues = 400 + canvas.GetTextExtent("Description:  ").cx + 13;
    const int32_t rightValues = 2800 + canvas.GetTextExtent("Printed:  ").cx + 13;
    const auto x = [&](const std::string& text) {
        for (const auto& r : TextRecords(canvas))
            if (r.text.text == text)
                return r.text.reference.x;
        return -1;
    };
    EXPECT_EQ(x("Project:"), 413);
    EXPECT_EQ(x("Page:"), 2813);
    EXPECT_EQ(x("Printed:"), 2813);
    for (const char* value : {"P", "Gas", "A"})
        EXPECT_EQ(x(value), leftValues) << value;
    for (const char* value : {"1 of 1", "Plan.bv2", "13.06.2024", "05.03.2026"})
        EXPECT_EQ(x(value), rightValues) << value;
}

TEST_F(DocumentPrintoutTest, MediumAndProjectDateCellsStayEmptyWithoutAValue)
{
    const struct {
        int32_t medium;
        OleDate date;
        const char* mediumText;
        const char* dateText;
    } cases[] = {
        {1, {OleDate::Valid, 2.0}, "Gas", "01.01.1900"},
        {0, {OleDate::Null, 0.0}, "", ""},
        {4, {OleDate::Invalid, 45456.0}, "", ""},
    };
    Choose({1, 0, 0, 0, 0}, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medium);
        doc.m_nMedium = c.medium;
        doc.m_Date = c.date;
        view::DocumentPrintout printout = Printout();
        RecordingCanvas canvas(kDpi);
        printout.Paginate(canvas);
        printout.DrawPage(canvas, 1);
        EXPECT_EQ(ValueBeside(canvas, "Medium:"), c.mediumText);
        EXPECT_EQ(ValueBeside(canvas, "Date:"), c.dateText);
    }
}

TEST_F(DocumentPrintoutTest, FrameInputsNameTheFileWithoutItsFolder)
{
    const struct {
        const char* path;
        const char* fileName;
    } cases[] = {
        {"", ""}, // never saved: its made-up title names no file
        {"/home/anna/Pl\xC3\xA4ne/Ring A.bv2", "Ring A.bv2"},
        {"/home/anna/Stra\xC3\x9F" "e.bv2", "Stra\xDF" "e.bv2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CBrenvikCADDoc drawing;
        drawing.SetTitle("Unbenannt");
        if (*c.path)
            drawing.SetPathName(c.path);
        const auto inputs = view::PrintFrameInputs::ForDocument(drawing, "1.0", std::chrono::year{2026} / 1 / 2);
        EXPECT_EQ(inputs.fileName, c.fileName);
    }
}

TEST_F(DocumentPrintoutTest, OnlyTheDrawingSheetShowsTheDrawingAndItsScaleAndAnEmptyAreaShowsNeither)
{
    // 100 mm of area for a drawing 1000 wide: 1:10 fits exactly, so 1:11.
    Choose({1, 1, 0, 0, 0}, {});
    Place(doc, AddLibrary(1, 1000, 100), 0, 0).m_bShowInfoBox = 0;
    // The scale texts and the number of piece-number circles on the page.
    const auto sheet = [&](int32_t page) {
        view::DocumentPrintout printout = Printout();
        RecordingCanvas canvas(kDpi);
        printout.Paginate(canvas);
        printout.DrawPage(canvas, page);
        std::vector<std::string> texts;
        for (const auto& r : TextRecords(canvas))
            if (r.text.text.starts_with("Scale"))
                texts.push_back(r.text.text);
        const auto circles = std::count_if(canvas.Records().begin(), canvas.Records().end(),
                                           [](const auto& r) { return r.op == RecordingCanvas::Op::Ellipse; });
        return std::make_pair(texts, circles);
    };
    using Sheet = std::pair<std::vector<std::string>, std::ptrdiff_t>;
    doc.m_DrawingArea = {400, 600, 2400, 2600};
    EXPECT_EQ(sheet(1), (Sheet{{"Scale 1:11"}, 1}));
    EXPECT_EQ(sheet(2), (Sheet{{}, 0}));
    doc.m_DrawingArea = {2400, 600, 400, 2600};
    EXPECT_EQ(sheet(1), (Sheet{{}, 0}));
}

} // namespace
