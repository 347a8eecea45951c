// A sample drawing printed with its sections into a PDF through the print
// job and read back with poppler's tools, and the preview of the same
// printout. With BRENVIK_SCREENSHOT_DIR set, the preview's drawing page and
// first parts page are saved there (docs/take-test-screenshot.sh test_view_wx
// DocumentPrintPdfTest.ThePreviewShowsThePrintsPages).
#include "DemoDrawing.h"
#include "PdfPages.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"
#include "view/DocumentPrintout.h"
#include "view/wx/PrintJob.h"
#include "view/wx/PrintPreviewFrame.h"

#include "catalog/CatalogueDatabase.h"
#include "platform/PictureImage.h"
#include "support/ccLanguage.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

namespace {

using testing_support::PdfWord;

constexpr double kMmPerPoint = 25.4 / 72;
// Two marks on the drawing this far apart (drawing mm).
constexpr double kMarkDistance = 20000;

class DocumentPrintPdfTest : public testing::Test {
protected:
    void SetUp() override
    {
        ccLoadLanguageFileFrom(BRENVIK_PROGRAM_DIR, "EN");
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
        doc.SetHost(&docHost);
        ASSERT_TRUE(doc.OpenDocumentFile(std::string(BRENVIK_SOURCE_DIR) + "/data/samples/Wasserleitung.bv2"));
        ASSERT_FALSE(doc.Objects().empty());
        // The drawing across, the lists and tender texts upright.
        doc.m_nPrintDrawing = doc.m_nPrintPartsList = doc.m_nPrintConnectionList = doc.m_nPrintTenderTexts = 1;
        doc.m_nPrintCombinedList = 0;
        doc.m_nDrawingOrientation = 1;
        doc.m_nPartsListOrientation = doc.m_nConnectionListOrientation = doc.m_nTenderTextOrientation = 0;
        // The drawing area: the landscape page less an inch all round and
        // the footer's room.
        const view::PageMetrics& across = setup.Device().landscape;
        doc.m_DrawingArea = {600, 600, across.horzRes - 600, across.vertRes - 2400};
        doc.m_nPageWidth = across.horzRes;
    }
    void TearDown() override
    {
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
    }

    view::PrintoutMaker Maker()
    {
        return [this](const view::PrintDevice& device) {
            return std::make_unique<view::DocumentPrintout>(
                doc, device, view::PrintFrameInputs::ForDocument(doc, "9.9", std::chrono::year{2026} / 12 / 14),
                // The logo the program ships, so the pages look as a user's do.
                view::PrintLogo(platform::DecodePngFile(std::string(BRENVIK_SOURCE_DIR) + "/data/PrintLogo.png")));
        };
    }

    std::string PrintPdf()
    {
        const std::string pdf = folder / "print.pdf";
        const view::PrintOutcome outcome = view::RunPrintJob(setup, view::PrintAction::ExportPdf, Maker(), nullptr, pdf);
        EXPECT_EQ(outcome.result, view::PrintResult::Printed) << outcome.error;
        return pdf;
    }

    static std::vector<PdfWord> OnPage(const std::vector<PdfWord>& words, int page)
    {
        std::vector<PdfWord> result;
        for (const auto& w : words)
            if (w.page == page)
                result.push_back(w);
        return result;
    }
    static const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text)
    {
        for (const auto& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }

    testing_support::TemporaryHome home;
    testing_support::ScriptedUi ui;
    testing_support::TempFolder folder;
    document_fixtures::FakeHost docHost;
    CBrenvikCADDoc doc;
    view::PrintSetup setup;
};

TEST_F(DocumentPrintPdfTest, EverySectionPrintsOnItsPagesInItsOrientation)
{
    const std::string pdf = PrintPdf();
    const auto sizes = testing_support::PdfPageSizes(pdf);
    // The drawing, one page each for the short lists and the tender texts.
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_GT(sizes[0].width, sizes[0].height);
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LT(sizes[i].width, sizes[i].height) << i + 1;
    // The logo is written once for the page across and once for the
    // upright pages, which refer to it.
    EXPECT_EQ(testing_support::PdfFormCount(pdf), 2);

    const auto words = testing_support::PdfWords(pdf);
    const auto find = [&](int page, const std::string& text) { return Find(OnPage(words, page), text) != nullptr; };
    // Title bands, the page within the section, the footer on every page.
    EXPECT_TRUE(find(2, ccGetLngText("LID_TXT_PRINT_PIECELIST_TITLE").substr(0, 5)));
    EXPECT_TRUE(find(2, "1") && find(2, "/"));
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(find(page, "9.9"));         // the version
        EXPECT_TRUE(find(page, "14.12.2026"));  // the print date
        EXPECT_TRUE(find(page, "Wasserleitung.bv2"));
    }
    // A row of the parts list: the first piece's order number.
    const std::string orderNumber = doc.Objects()[0]->GetLibraryObject()->m_strOrderNumber;
    ASSERT_FALSE(orderNumber.empty());
    EXPECT_TRUE(find(2, orderNumber.substr(0, orderNumber.find(' '))));
}

// Two marks a known distance apart on the drawing lie that distance at the
// printed scale apart on the paper.
TEST_F(DocumentPrintPdfTest, TheDrawingPrintsAtItsStatedScale)
{
    const platform::Rect extents = doc.GetDrawingExtents(false);
    for (const auto& [text, x] : {std::pair{"MarkA", extents.left + 0.0}, {"MarkB", extents.left + kMarkDistance}}) {
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_strText = text;
        doc.Texts().back()->m_dX = x;
        doc.Texts().back()->m_dY = extents.bottom + 1500;
        doc.Texts().back()->m_dHeight = 500;
    }
    const auto words = OnPage(testing_support::PdfWords(PrintPdf()), 1);
    int denominator = 0;
    static const std::regex scale(R"(1:(\d+))");
    for (const auto& w : words) {
        std::smatch m;
        if (std::regex_match(w.text, m, scale))
            denominator = std::stoi(m[1]);
    }
    ASSERT_GT(denominator, 0) << "no scale on the drawing sheet";
    const PdfWord* a = Find(words, "MarkA");
    const PdfWord* b = Find(words, "MarkB");
    ASSERT_TRUE(a && b);
    // The marks are centred on their points.
    const double printedMm = ((b->xMin + b->xMax) - (a->xMin + a->xMax)) / 2 * kMmPerPoint;
    EXPECT_NEAR(printedMm, kMarkDistance / denominator, 0.5);
}

// Full list pages leave the line above the footer to the hint: no word of
// a row lies in the hint's line on any page.
TEST_F(DocumentPrintPdfTest, ListRowsNeverReachTheHintLine)
{
    doc.DeleteContents();
    demo_drawing::BuildRows(doc, 240);
    doc.m_nPrintDrawing = 0;
    const auto words = testing_support::PdfWords(PrintPdf());
    std::set<std::string> hintWords;
    std::istringstream hint(ccGetLngText("LID_TXT_PRINT_HINT"));
    for (std::string word; hint >> word;)
        hintWords.insert(word);
    const int pages = words.empty() ? 0 : words.back().page;
    ASSERT_GE(pages, 6) << "the lists fill several pages";
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const auto onPage = OnPage(words, page);
        const PdfWord* mark = Find(onPage, *hintWords.begin());
        ASSERT_TRUE(mark);
        for (const PdfWord& w : onPage) {
            if (!hintWords.contains(w.text)) {
                EXPECT_FALSE(w.yMax > mark->yMin + 0.1 && w.yMin < mark->yMax - 0.1)
                    << "\"" << w.text << "\" in the hint's line";
            }
        }
    }
}

TEST_F(DocumentPrintPdfTest, ThePreviewShowsThePrintsPages)
{
    const size_t printed = testing_support::PdfPageSizes(PrintPdf()).size();
    const view::PrintDevice device = setup.Device();
    wxWeakRef<view::PrintPreviewFrame> frame = new view::PrintPreviewFrame(nullptr, Maker()(device), device);
    EXPECT_EQ(frame->PageCount(), static_cast<int32_t>(printed));
    // The sheets as the preview draws them, at the paper's size on a
    // 96-dpi screen (a window read back from GTK may show an older paint).
    if (const char* shots = std::getenv("BRENVIK_SCREENSHOT_DIR")) {
        wxInitAllImageHandlers();
        for (const auto& [page, name] : {std::pair{1, "print-drawing.png"}, {2, "print-parts.png"}})
            EXPECT_TRUE(frame->RenderSheet(page, 96.0 / device.dotsPerInch)
                            .SaveFile(wxString::FromUTF8(shots) + "/" + name, wxBITMAP_TYPE_PNG));
    }
    frame->Destroy();
}

} // namespace
