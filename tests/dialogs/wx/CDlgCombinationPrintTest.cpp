// The combination print dialog: gathering and removing files, and OK's
// refusals that keep the dialog and its files.

#include "dialogs/CDlgCombinationPrint.h"

#include "dialogs/DialogIds.h"

#include "catalog/CatalogueDatabase.h"

#include "DialogTestSupport.h"
#include "PdfPages.h"
#include "ScriptedUi.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// Members are built in declaration order: m_ui first, so it catches every message, then m_setup,
// which already exists when m_dialog's constructor receives it. The catalogue is loaded only after
// the dialog is built.
class CDlgCombinationPrintTest : public dialog_tests::LanguageFixture {
protected:
    CDlgCombinationPrintTest() : m_dialog(nullptr, "1.0", m_setup)
    {
        // The samples were drawn with the demo catalogue: no question.
        LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName);
    }
    ~CDlgCombinationPrintTest() override { FreeLibraryDatabase(); }

    // The dialog's file paths in list order, which is the order the expectations compare against.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& file : m_dialog.Files())
            paths.push_back(file->GetPath());
        return paths;
    }

    bool RemoveEnabled() { return m_dialog.FindWindow(IDC_COMBIPRINT_REMOVE)->IsEnabled(); }

    // True when some word on `page` equals `text` exactly; pages count from 1, as the checks below
    // use them.
    bool HasWord(const std::vector<testing_support::PdfWord>& words, int page, const std::string& text)
    {
        return std::any_of(words.begin(), words.end(),
                           [&](const auto& word) { return word.page == page && word.text == text; });
    }

    testing_support::ScriptedUi m_ui;
    view::PrintSetup m_setup;
    CDlgCombinationPrint m_dialog;
};

TEST_F(CDlgCombinationPrintTest, RemoveTakesOutTheSelectedEntriesAndIsEnabledOnlyWhileSomeAreSelected)
{
    // Duplicates are kept, so four paths give four rows, with "/a/one.bv2" in two of them.
    m_dialog.AddFiles({"/a/one.bv2", "/a/two.bv2", "/a/one.bv2", "/b/three.bv2"});
    CListCombinationFiles& list = m_dialog.List();
    ASSERT_EQ(list.GetRowCount(), 4);
    EXPECT_FALSE(RemoveEnabled());

    // As the list window reports a user's clicks.
    ASSERT_TRUE(list.ClickRow(1, false, false));
    // Adds row 2 to row 1, so rows 1 and 2 end up selected together, as the removal result below
    // shows.
    ASSERT_TRUE(list.ClickRow(2, true, false));
    // The remove button is checked only after this notification, the way the list window reports a
    // selection change after clicks.
    list.NotifySelectionChanged();
    EXPECT_TRUE(RemoveEnabled());
    dialog_tests::ClickButton(&m_dialog, IDC_COMBIPRINT_REMOVE);

    // Removing rows 1 and 2 ("/a/two.bv2" and the second "/a/one.bv2") from one, two, one, three
    // leaves the first one and three.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a/one.bv2", "/b/three.bv2"}));
    EXPECT_EQ(list.GetRowCount(), 2);
    // The rows are rebuilt to match Files(): row r shows the r-th path in column 0 with the
    // "UTF8_" prefix, and with nothing selected, remove is disabled again.
    for (int row = 0; row < list.GetRowCount(); ++row)
        EXPECT_EQ(list.GetCellValue(0, list.GetRowData(row)).bstrVal, "UTF8_" + Paths()[row]);
    EXPECT_FALSE(RemoveEnabled());
}

TEST_F(CDlgCombinationPrintTest, OkWithoutFilesAsksForThemAndStays)
{
    // Clicked without a modal run; the check here is the single message asking for files.
    dialog_tests::ClickButton(&m_dialog, wxID_OK);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, ccGetLngText("LID_MSG_COMBINED_MISSING"));
    EXPECT_FALSE(m_dialog.IsModal());
}

// A summary without one drawing's articles would mislead the order made
// from it: an unreadable file is named with its reason, nothing prints, and
// the list stays as it was.
TEST_F(CDlgCombinationPrintTest, AnUnreadableFileIsNamedWithItsReasonAndNothingPrints)
{
    testing_support::TempFolder folder;
    std::ofstream(folder / "junk.bv2") << "no drawing";
    const std::string sample = BRENVIK_SOURCE_DIR "/data/samples/Wasserleitung.bv2";
    // Each case puts the unreadable path between two copies of a readable sample, so a bad file in
    // the middle still stops the whole job.
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder / "junk.bv2", "Sie ist besch\xC3\xA4" "digt oder keine BrenvikCAD-Zeichnung."},
        {folder / "missing.bv2", "Sie ist nicht vorhanden."},
        {folder.Path(), "Es ist ein Ordner."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CDlgCombinationPrint dialog(nullptr, "1.0", m_setup);
        int jobs = 0;
        // The runner counts jobs and always claims success, so jobs staying 0 proves that the file
        // check happens before any job starts.
        dialog.SetPrintJobRunner([&](const std::string&, const view::PrintoutMaker&) {
            ++jobs;
            return view::PrintOutcome{view::PrintResult::Printed, {}, 1};
        });
        dialog.AddFiles({sample, c.path, sample});
        // m_ui collects messages across loop passes, so the count is taken first and each case
        // expects exactly one new message.
        const std::size_t shown = m_ui.Messages().size();
        const int result = dialog_tests::RunModal(dialog, [&] { dialog_tests::ClickButton(&dialog, wxID_OK); });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(jobs, 0);
        ASSERT_EQ(m_ui.Messages().size(), shown + 1);
        // The expected text is the fixed sentence with the case's path and its own reason; a file,
        // a missing path and a folder each get a different reason.
        EXPECT_EQ(m_ui.Messages().back().text, "UTF8_Es wird nichts gedruckt: Die Datei " + c.path +
                                                " kann nicht gelesen werden. " + c.reason);
        std::vector<std::string> paths;
        for (const auto& file : dialog.Files())
            paths.push_back(file->GetPath());
        EXPECT_EQ(paths, (std::vector<std::string>{sample, c.path, sample}));
        EXPECT_EQ(dialog.List().GetRowCount(), 3);
    }
}

TEST_F(CDlgCombinationPrintTest, AFailedJobIsReportedAndTheDialogStaysWithItsFiles)
{
    m_dialog.AddFiles({BRENVIK_SOURCE_DIR "/data/samples/Wasserleitung.bv2"});
    int jobs = 0;
    // The runner reports Failed with a text. The message must carry that text and use the error
    // icon, and the file list keeps its one entry.
    m_dialog.SetPrintJobRunner([&](const std::string&, const view::PrintoutMaker&) {
        ++jobs;
        return view::PrintOutcome{view::PrintResult::Failed, "printer on fire", 0};
    });
    const int result = dialog_tests::RunModal(m_dialog, [&] { dialog_tests::ClickButton(&m_dialog, wxID_OK); });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(jobs, 1);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_NE(m_ui.Messages()[0].text.find("printer on fire"), std::string::npos);
    EXPECT_EQ(m_ui.Messages()[0].icon, platform::UiIcon::Error);
    EXPECT_EQ(m_dialog.Files().size(), 1u);
}

// The three sample drawings fill one overview page, and their articles
// one summary page, in a job named after the command.
TEST_F(CDlgCombinationPrintTest, TheSampleDrawingsPrintAsAnOverviewAndASummaryPage)
{
    testing_support::TempFolder folder;
    const std::string samples = BRENVIK_SOURCE_DIR "/data/samples/";
    m_dialog.AddFiles({samples + "Wasserleitung.bv2", samples + "Gas-Hausanschluss.bv2",
                       samples + "Abwasserkanal.bv2"});
    const std::string pdf = folder / "combination.pdf";
    view::PrintOutcome outcome;
    std::string jobName;
    // The real printout is sent to a PDF through RunPrintJob with ExportPdf; the outcome is kept
    // so a failure can print its error.
    m_dialog.SetPrintJobRunner([&](const std::string& name, const view::PrintoutMaker& makePrintout) {
        jobName = name;
        outcome = view::RunPrintJob(m_setup, view::PrintAction::ExportPdf, makePrintout, &m_dialog, pdf, name);
        return outcome;
    });

    const int result = dialog_tests::RunModal(m_dialog, [&] { dialog_tests::ClickButton(&m_dialog, wxID_OK); });
    ASSERT_EQ(outcome.result, view::PrintResult::Printed) << outcome.error;
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_EQ(jobName, "Kombinationsdruck");

    const auto sizes = testing_support::PdfPageSizes(pdf);
    // Two pages, the overview first and upright, since its width is less than its height.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_LT(sizes[0].width, sizes[0].height);
    const auto words = testing_support::PdfWords(pdf);
    EXPECT_TRUE(HasWord(words, 1, "\xC3\x9C" "bersicht"));
    EXPECT_TRUE(HasWord(words, 2, "Zusammenfassung"));
    // Words are matched by their ending, because a file name may be printed with a path in front
    // of it.
    for (const char* name : {"Wasserleitung.bv2", "Gas-Hausanschluss.bv2", "Abwasserkanal.bv2"}) {
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& word) {
            return word.page == 1 && word.text.ends_with(name);
        })) << name;
    }
    // The foot block counts the pages of the whole job.
    for (int page : {1, 2}) {
        EXPECT_TRUE(HasWord(words, page, std::to_string(page)));
        EXPECT_TRUE(HasWord(words, page, "von"));
    }
    // The gate valve of the water main counts once on the summary.
    EXPECT_TRUE(HasWord(words, 2, "Absperrschieber"));
}

} // namespace
