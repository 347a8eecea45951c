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

class CDlgCombinationPrintTest : public dialog_tests::LanguageFixture {
protected:
    CDlgCombinationPrintTest() : m_dialog(nullptr, "1.0", m_setup)
    {
        // The samples were drawn with the demo catalogue: no question.
        LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName);
    }
    ~CDlgCombinationPrintTest() override { FreeLibraryDatabase(); }

    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& file : m_dialog.Files())
            paths.push_back(file->GetPath());
        return paths;
    }

    bool RemoveEnabled() { return m_dialog.FindWindow(IDC_COMBIPRINT_REMOVE)->IsEnabled(); }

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
    m_dialog.AddFiles({"/a/one.bv2", "/a/two.bv2", "/a/one.bv2", "/b/three.bv2"});
    CListCombinationFiles& list = m_dialog.List();
    ASSERT_EQ(list.GetRowCount(), 4);
    EXPECT_FALSE(RemoveEnabled());

    // As the list window reports a user's clicks.
    ASSERT_TRUE(list.ClickRow(1, false, false));
    ASSERT_TRUE(list.ClickRow(2, true, false));
    list.NotifySelectionChanged();
    EXPECT_TRUE(RemoveEnabled());
    dialog_tests::ClickButton(&m_dialog, IDC_COMBIPRINT_REMOVE);

    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a/one.bv2", "/b/three.bv2"}));
    EXPECT_EQ(list.GetRowCount(), 2);
    for (int row = 0; row < list.GetRowCount(); ++row)
        EXPECT_EQ(list.GetCellValue(0, list.GetRowData(row)).bstrVal, "UTF8_" + Paths()[row]);
    EXPECT_FALSE(RemoveEnabled());
}

TEST_F(CDlgCombinationPrintTest, OkWithoutFilesAsksForThemAndStays)
{
    dialog_tests::ClickButton(&m_dialog, wxID_OK);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, ccGetLngText("LID_MSG_COMBINED_MISSING"));
    EXPECT_FALSE(m_dialog.IsModal());
}

TEST_F(CDlgCombinationPrintTest, OkWithOnlyUnreadableFilesNamesEachAndKeepsThem)
{
    testing_support::TempFolder folder;
    std::ofstream(folder / "junk.bv2") << "no drawing";
    m_dialog.AddFiles({folder / "missing.bv2", folder / "junk.bv2"});
    const int result = dialog_tests::RunModal(m_dialog, [&] { dialog_tests::ClickButton(&m_dialog, wxID_OK); });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(m_ui.Messages().size(), 2u);
    EXPECT_NE(m_ui.Messages()[0].text.find(folder / "missing.bv2"), std::string::npos);
    EXPECT_NE(m_ui.Messages()[1].text.find(folder / "junk.bv2"), std::string::npos);
    EXPECT_EQ(m_dialog.Files().size(), 2u);
}

TEST_F(CDlgCombinationPrintTest, AFailedJobIsReportedAndTheDialogStaysWithItsFiles)
{
    m_dialog.AddFiles({BRENVIK_SOURCE_DIR "/data/samples/Wasserleitung.bv2"});
    int jobs = 0;
    m_dialog.SetPrintJobRunner([&](const view::PrintoutMaker&) {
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

// The three sample drawings and a damaged file: the damaged one is named
// and left out, the others fill one overview page, and their articles one
// summary page.
TEST_F(CDlgCombinationPrintTest, TheSampleDrawingsPrintAsAnOverviewAndASummaryPage)
{
    testing_support::TempFolder folder;
    const std::string damaged = folder / "Damaged.bv2";
    std::ofstream(damaged) << "\x08\x00\x00\x00 not a drawing";
    const std::string samples = BRENVIK_SOURCE_DIR "/data/samples/";
    m_dialog.AddFiles({samples + "Wasserleitung.bv2", damaged, samples + "Gas-Hausanschluss.bv2",
                       samples + "Abwasserkanal.bv2"});
    const std::string pdf = folder / "combination.pdf";
    view::PrintOutcome outcome;
    m_dialog.SetPrintJobRunner([&](const view::PrintoutMaker& makePrintout) {
        outcome = view::RunPrintJob(m_setup, view::PrintAction::ExportPdf, makePrintout, &m_dialog, pdf);
        return outcome;
    });

    const int result = dialog_tests::RunModal(m_dialog, [&] { dialog_tests::ClickButton(&m_dialog, wxID_OK); });
    ASSERT_EQ(outcome.result, view::PrintResult::Printed) << outcome.error;
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_NE(m_ui.Messages()[0].text.find(damaged), std::string::npos);

    const auto sizes = testing_support::PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_LT(sizes[0].width, sizes[0].height);
    const auto words = testing_support::PdfWords(pdf);
    EXPECT_TRUE(HasWord(words, 1, "\xC3\x9C" "bersicht"));
    EXPECT_TRUE(HasWord(words, 2, "Zusammenfassung"));
    for (const char* name : {"Wasserleitung.bv2", "Gas-Hausanschluss.bv2", "Abwasserkanal.bv2"}) {
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& word) {
            return word.page == 1 && word.text.ends_with(name);
        })) << name;
    }
    EXPECT_FALSE(std::any_of(words.begin(), words.end(),
                             [](const auto& word) { return word.text.find("Damaged") != std::string::npos; }));
    // The foot block counts the pages of the whole job.
    for (int page : {1, 2}) {
        EXPECT_TRUE(HasWord(words, page, std::to_string(page)));
        EXPECT_TRUE(HasWord(words, page, "von"));
    }
    // The gate valve of the water main counts once on the summary.
    EXPECT_TRUE(HasWord(words, 2, "Absperrschieber"));
}

} // namespace
