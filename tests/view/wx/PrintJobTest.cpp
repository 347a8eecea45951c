/*
 * Exports small sheet printouts to PDF through RunPrintJob and reads the files back to check page
 * sizes and per-page orientation, where text lands relative to the printable corner, and whether
 * measured text width matches the paper. It also checks how failures are reported, how a user's
 * failed job is shown, and when the busy cursor appears. Each test passes RunPrintJob a setup, an
 * action, a maker and a path. The maker turns the job's device into a PrintPages object. The job
 * calls that object's Paginate and then DrawPage for each page. The outcome carries the result, an
 * error text and the page count.
 */
#include "view/wx/PrintJob.h"

#include "platform/wx/PrintTextMeasurer.h"

#include "support/ccLanguage.h"

#include "PdfPages.h"
#include "ScriptedUi.h"
#include "SheetPrintout.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <filesystem>
#include <stdexcept>

namespace {

using testing_support::PdfPageSizes;
using testing_support::PdfWords;
using testing_support::SheetPrintout;
using view::PrintAction;
using view::PrintResult;

constexpr double kPointsPerInch = 72;

// Converts device dots to PDF points; for example, on a device of 600 dots per inch, 600 dots
// become 72 points.
double Points(int32_t dots, const view::PrintDevice& device) { return dots * kPointsPerInch / device.dotsPerInch; }

// Each entry of the vector becomes one sheet, and true means landscape; the lambda captures the
// vector by value, so it stays valid after the caller's list is gone.
view::PrintoutMaker Sheets(std::vector<bool> landscape)
{
    return [landscape](const view::PrintDevice& device) { return std::make_unique<SheetPrintout>(device, landscape); };
}

TEST(PrintJobTest, EveryPageComesOutInItsOwnOrientation)
{
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    const std::string pdf = folder / "sheets.pdf";
    const view::PrintOutcome outcome =
        view::RunPrintJob(setup, PrintAction::ExportPdf, Sheets({true, false, false, true, false}), nullptr, pdf);
    ASSERT_EQ(outcome.result, PrintResult::Printed) << outcome.error;
    EXPECT_EQ(outcome.pageCount, 5);

    const view::PrintDevice device = setup.Device();
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 5u);
    // Matches the pattern passed to Sheets, so page i must be landscape exactly when expected[i]
    // is true.
    const bool expected[] = {true, false, false, true, false};
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const view::PageMetrics& m = device.Metrics(expected[i]);
        EXPECT_EQ(sizes[i].width > sizes[i].height, expected[i]);
        EXPECT_NEAR(sizes[i].width, Points(m.physicalWidth, device), 0.5);
        EXPECT_NEAR(sizes[i].height, Points(m.physicalHeight, device), 0.5);
    }
}

// The word drawn one inch into the printable area lands there on the paper,
// upright and across: the device's offsets are the print system's.
TEST(PrintJobTest, DrawingStartsAtThePrintableCornerInBothOrientations)
{
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    const std::string pdf = folder / "corner.pdf";
    ASSERT_EQ(view::RunPrintJob(setup, PrintAction::ExportPdf, Sheets({true, false}), nullptr, pdf).result,
              PrintResult::Printed);

    const view::PrintDevice device = setup.Device();
    const auto words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    for (const auto& word : words) {
        SCOPED_TRACE(word.text);
        const view::PageMetrics& m = device.Metrics(word.page == 1);
        EXPECT_EQ(word.text, "Sheet" + std::to_string(word.page));
        // The word is drawn one inch into the printable area, so it should start at the physical
        // offset plus dotsPerInch dots; for example, an offset of 0 gives 72 points.
        EXPECT_NEAR(word.xMin, Points(m.physicalOffsetX + device.dotsPerInch, device), 1.5);
        EXPECT_NEAR(word.yMin, Points(m.physicalOffsetY + device.dotsPerInch, device), 3);
        // A 24 pt font, not one sized for another resolution.
        EXPECT_NEAR(word.yMax - word.yMin, 24 * 1.15, 4);
    }
}

// What the measurer tells the layout is what the paper shows.
TEST(PrintJobTest, MeasuredWidthIsTheWidthOnPaper)
{
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    const std::string pdf = folder / "width.pdf";
    ASSERT_EQ(view::RunPrintJob(setup, PrintAction::ExportPdf, Sheets({false}), nullptr, pdf).result,
              PrintResult::Printed);
    const auto words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    const view::PrintDevice device = setup.Device();
    platform::PrintTextMeasurer measurer(device.dotsPerInch);
    // Selects the same font the sheet draws with, so the measured extent describes the same text
    // that is printed.
    measurer.Canvas().SelectFont(SheetPrintout::Font(measurer.Canvas()));
    const int32_t measured = measurer.Canvas().GetTextExtent("Sheet1").cx;
    EXPECT_NEAR(words[0].xMax - words[0].xMin, Points(measured, device), 1.0);
}

// Each flag picks one way for the job to go wrong, and expected is the result RunPrintJob must
// report for it.
struct FailureCase {
    const char* name;
    bool decline;      // the maker builds no printout
    bool throwOnDraw;  // drawing a page fails
    bool missingFolder;
    PrintResult expected;
};

// Paginates into two upright pages and throws on every draw, so the job fails partway and its
// error must carry "no ink".
class Failing final : public view::PrintPages {
public:
    int32_t Paginate(platform::Canvas&) override { return 2; }
    bool IsLandscape(int32_t) const override { return false; }
    void DrawPage(platform::Canvas&, int32_t) override { throw std::runtime_error("no ink"); }
};

class PrintJobFailureTest : public testing::TestWithParam<FailureCase> {};

// A job that does not come out is never reported as printed.
TEST_P(PrintJobFailureTest, IsReportedAsNotPrinted)
{
    const FailureCase& c = GetParam();
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    // Nothing creates the nested "missing" folder, so writing the PDF there fails.
    const std::string pdf = c.missingFolder ? folder / "missing/out.pdf" : folder / "out.pdf";
    const view::PrintoutMaker maker = [&](const view::PrintDevice& device) -> std::unique_ptr<view::PrintPages> {
        if (c.decline)
            return nullptr;
        if (c.throwOnDraw)
            return std::make_unique<Failing>();
        return std::make_unique<SheetPrintout>(device, std::vector<bool>{false});
    };
    const view::PrintOutcome outcome = view::RunPrintJob(setup, PrintAction::ExportPdf, maker, nullptr, pdf);
    EXPECT_EQ(outcome.result, c.expected);
    // A failed job must explain itself; a cancelled one is not required to.
    if (c.expected == PrintResult::Failed) {
        EXPECT_FALSE(outcome.error.empty());
    }
    if (c.throwOnDraw) {
        EXPECT_NE(outcome.error.find("no ink"), std::string::npos) << outcome.error;
    }
}

// The name generator gives each instance its case name, for example
// Cases/PrintJobFailureTest.IsReportedAsNotPrinted/declined.
INSTANTIATE_TEST_SUITE_P(Cases, PrintJobFailureTest,
                         testing::Values(FailureCase{"declined", true, false, false, PrintResult::Cancelled},
                                         FailureCase{"drawFails", false, true, false, PrintResult::Failed},
                                         FailureCase{"unwritable", false, false, true, PrintResult::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

// A command's job the print system refused tells the user why, in the
// language's words around the print system's reason (which may be in any
// script); a printed or cancelled job says nothing.
TEST(PrintJobTest, AUsersJobThatFailedIsReportedWithItsReason)
{
    ccLoadLanguageFileFrom(BRENVIK_PROGRAM_DIR, "EN");
    // This is the text the EN language file yields for a failed print, and the user's message is
    // this text followed by the print system's reason.
    const std::string failed = "UTF8_The document could not be printed.\n";
    // Each case pairs an outcome with the messages the user must see; only the Failed outcome
    // shows one, with its reason appended.
    const struct {
        view::PrintOutcome outcome;
        std::vector<std::string> shown;
    } cases[] = {
        {{PrintResult::Printed, {}, 2}, {}},
        {{PrintResult::Cancelled, {}, 0}, {}},
        {{PrintResult::Failed, "Drucker \xC3\xBC" "berhitzt", 0}, {failed + "Drucker \xC3\xBC" "berhitzt"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh ScriptedUi, so messages from one case never count toward the
        // next.
        testing_support::ScriptedUi ui;
        EXPECT_EQ(view::RunUserPrintJob([&] { return c.outcome; }).result, c.outcome.result);
        std::vector<std::string> shown;
        for (const auto& message : ui.Messages()) {
            shown.push_back(message.text);
            EXPECT_EQ(message.icon, platform::UiIcon::Error);
        }
        EXPECT_EQ(shown, c.shown);
    }

    // A job that really fails on the way.
    testing_support::ScriptedUi ui;
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    // Runs a real job with the Failing printout, so the reported error comes from the exception
    // thrown while drawing.
    const view::PrintOutcome outcome = view::RunUserPrintJob([&] {
        return view::RunPrintJob(
            setup, PrintAction::ExportPdf, [](const view::PrintDevice&) { return std::make_unique<Failing>(); },
            nullptr, folder / "out.pdf");
    });
    ASSERT_EQ(outcome.result, PrintResult::Failed);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, failed + outcome.error);
    EXPECT_NE(outcome.error.find("no ink"), std::string::npos);
}

// Sheets that note whether the busy cursor showed while the job laid them
// out and drew them.
class BusyNotingPrintout final : public view::PrintPages {
public:
    // Wraps one upright and one landscape sheet; m_busy refers to the test's vector, which must
    // outlive the printout.
    BusyNotingPrintout(const view::PrintDevice& device, std::vector<bool>& busy) : m_sheets(device, {false, true}), m_busy(busy) {}

    int32_t Paginate(platform::Canvas& measurer) override
    {
        m_busy.push_back(wxIsBusy());
        return m_sheets.Paginate(measurer);
    }
    bool IsLandscape(int32_t page) const override { return m_sheets.IsLandscape(page); }
    void DrawPage(platform::Canvas& canvas, int32_t page) override
    {
        m_busy.push_back(wxIsBusy());
        m_sheets.DrawPage(canvas, page);
    }

private:
    SheetPrintout m_sheets;
    std::vector<bool>& m_busy;
};

TEST(PrintJobTest, TheBusyCursorShowsFromTheMadePrintoutToTheJobsEnd)
{
    testing_support::TempFolder folder;
    view::PrintSetup setup;
    std::vector<bool> busy;
    // Starts as true so the later check fails unless the maker really ran and saw no busy cursor.
    bool busyWhileMaking = true;
    const auto maker = [&](const view::PrintDevice& device) {
        // Where the printout asks its questions.
        busyWhileMaking = wxIsBusy();
        return std::make_unique<BusyNotingPrintout>(device, busy);
    };
    ASSERT_EQ(view::RunPrintJob(setup, PrintAction::ExportPdf, maker, nullptr, folder / "busy.pdf").result,
              PrintResult::Printed);
    EXPECT_FALSE(busyWhileMaking);
    // Expects one Paginate call and two DrawPage calls, all made while the busy cursor shows.
    EXPECT_EQ(busy, (std::vector<bool>{true, true, true}));
    // The busy cursor must be gone once the job has returned.
    EXPECT_FALSE(wxIsBusy());
}

} // namespace
