// The combination print dialog: gathering and removing files, and OK's
// refusals that keep the dialog and its files.

#include "dialogs/CDlgCombinationPrint.h"

#include "dialogs/DialogIds.h"

#include "DialogTestSupport.h"
#include "ScriptedUi.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class CDlgCombinationPrintTest : public dialog_tests::LanguageFixture {
protected:
    CDlgCombinationPrintTest() : m_dialog(nullptr, "1.0") {}

    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& file : m_dialog.Files())
            paths.push_back(file->GetPath());
        return paths;
    }

    bool RemoveEnabled() { return m_dialog.FindWindow(IDC_COMBIPRINT_REMOVE)->IsEnabled(); }

    testing_support::ScriptedUi m_ui;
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

} // namespace
