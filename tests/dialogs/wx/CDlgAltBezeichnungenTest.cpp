// The alternative descriptions dialog on the screen: the two lists, the
// editor of one description with bold rows following it, and OK writing
// the store's file while Cancel reads it back.

#include "dialogs/CDlgAltBezeichnungen.h"
#include "dialogs/CDlgModifyAltBezeichnung.h"

#include "dialogs/DialogIds.h"
#include "catalog/AltDescriptions.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using Map = std::map<std::string, std::string>;

// Answers the editor of one description with a text (none: Cancel) and
// records what it showed.
class EditorAnswer : public wxModalDialogHook {
public:
    EditorAnswer() { Register(); }
    ~EditorAnswer() override { Unregister(); }

    std::optional<std::string> text;
    std::vector<std::string> shown;  // "description|order number|caption"

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* editor = dynamic_cast<CDlgModifyAltBezeichnung*>(dialog);
        if (!editor)
            return wxID_NONE;
        editor->CallAfter([this, editor] {
            auto field = [editor](int id) { return wxDynamicCast(editor->FindWindow(id), wxTextCtrl); };
            shown.push_back(FromWx(field(IDC_MODALTCAP_ALTERNATE)->GetValue()) + "|" +
                            FromWx(field(IDC_MODALTCAP_ORDERNR)->GetValue()) + "|" +
                            FromWx(field(IDC_MODALTCAP_CAPTION)->GetValue()));
            EXPECT_FALSE(field(IDC_MODALTCAP_ORDERNR)->IsEditable());
            if (text)
                field(IDC_MODALTCAP_ALTERNATE)->ChangeValue(ToWx(*text));
            dialog_tests::ClickButton(editor, text ? wxID_OK : wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class CDlgAltBezeichnungenTest : public dialog_tests::LanguageFixture {
protected:
    // Two library objects and three articles; the first library object and
    // the second article share an order number. The file holds one entry.
    CDlgAltBezeichnungenTest()
    {
        platform::SetCommonAppDataBaseForTesting(m_common.Path());
        std::filesystem::create_directories(m_common / "BrenvikCAD");
        WriteStore("648 101\tRohr alt\r\n");
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
        for (const char* number : {"648 101", "648 404"}) {
            g_LibraryObjects.push_back(std::make_unique<CLibraryObject>());
            g_LibraryObjects.back()->m_strOrderNumber = number;
            g_LibraryObjects.back()->m_Captions = {{"DE", std::string("Objekt ") + number}};
        }
        for (const char* number : {"648 900", "648 101", "648 300"}) {
            g_Articles.push_back(std::make_unique<CCadObjectArticle>());
            g_Articles.back()->m_strOrderNumber = number;
            g_Articles.back()->m_Captions = {{"EN", "only English"}};
        }
    }
    ~CDlgAltBezeichnungenTest() override
    {
        FreeLibraryDatabase();
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
        platform::SetCommonAppDataBaseForTesting("");
    }

    void WriteStore(const std::string& bytes) const
    {
        std::ofstream(m_common / "BrenvikCAD/AltDesc.tab", std::ios::binary) << bytes;
    }
    Map OnDisk() const
    {
        std::string bytes;
        platform::ReadFileBytes(m_common / "BrenvikCAD/AltDesc.tab", bytes);
        Map entries;
        ParseAltDescriptions(bytes, entries);
        return entries;
    }
    // Selects `row` alone and presses modify.
    static void Modify(CDlgAltBezeichnungen& dialog, int row)
    {
        dialog.List().ClearSelection();
        dialog.List().SelectRow(row, true);
        dialog_tests::ClickButton(&dialog, IDC_ALTCAPS_MODIFY);
    }
    static void Choose(CDlgAltBezeichnungen& dialog, int id)
    {
        auto* radio = wxDynamicCast(dialog.FindWindow(id), wxRadioButton);
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(radio);
        radio->GetEventHandler()->ProcessEvent(event);
    }
    static std::string Cell(CDlgAltBezeichnungen& dialog, int row, unsigned column)
    {
        return dialog.List().GetCellValue(column, dialog.List().GetRowData(row)).bstrVal;
    }

    testing_support::TemporaryHome m_home;
    testing_support::TempFolder m_common;
    testing_support::ScriptedUi m_ui;
    EditorAnswer m_editor;
};

TEST_F(CDlgAltBezeichnungenTest, BothListsAndTheSharedOrderNumber)
{
    CDlgAltBezeichnungen dialog(nullptr, [] {});
    dialog_tests::RunModal(dialog, [&] {
        ASSERT_EQ(dialog.List().GetRowCount(), 2) << "opens on the library objects";
        EXPECT_TRUE(wxDynamicCast(dialog.FindWindow(IDC_ALTCAPS_LIBRARYOBJECTS), wxRadioButton)->GetValue());
        const int row = dialog.List().FindRow(dialog.List().GetRowData(0));
        EXPECT_EQ(Cell(dialog, row, CListAltDescriptions::kColumnCaption), "Objekt 648 101");

        Choose(dialog, IDC_ALTCAPS_OTHER_ARTICLES);
        ASSERT_EQ(dialog.List().GetRowCount(), 3);
        EXPECT_EQ(dialog.m_nSource, CDlgAltBezeichnungen::kOtherArticles);
        for (int r = 0; r < 3; ++r) {
            const auto* article = static_cast<const CCadObjectArticle*>(dialog.List().GetRowData(r));
            EXPECT_EQ(Cell(dialog, r, CListAltDescriptions::kColumnCaption), "") << "no German caption";
            EXPECT_EQ(dialog.List().IsEntryBold(dialog.List().GetRowData(r)), article->m_strOrderNumber == "648 101");
        }
        Choose(dialog, IDC_ALTCAPS_LIBRARYOBJECTS);
        EXPECT_EQ(dialog.List().GetRowCount(), 2);
    });
}

TEST_F(CDlgAltBezeichnungenTest, ModifyMakesRowsBoldAndAnEmptyTextRemovesTheEntry)
{
    CDlgAltBezeichnungen dialog(nullptr, [] {});
    dialog_tests::RunModal(dialog, [&] {
        auto rowOf = [&](const char* number) {
            for (int r = 0; r < dialog.List().GetRowCount(); ++r)
                if (Cell(dialog, r, CListAltDescriptions::kColumnOrderNumber) == number)
                    return r;
            return -1;
        };
        m_editor.text = "Kupplung";
        Modify(dialog, rowOf("648 404"));
        EXPECT_EQ(GetAltDescription("648 404"), "Kupplung");
        EXPECT_TRUE(dialog.List().IsEntryBold(dialog.List().GetRowData(rowOf("648 404"))));

        m_editor.text = "";
        Modify(dialog, rowOf("648 101"));
        EXPECT_FALSE(HasAltDescription("648 101"));
        EXPECT_FALSE(dialog.List().IsEntryBold(dialog.List().GetRowData(rowOf("648 101"))));

        // Cancel in the editor changes nothing; no row or two rows: no editor.
        m_editor.text.reset();
        Modify(dialog, rowOf("648 404"));
        EXPECT_EQ(GetAltDescription("648 404"), "Kupplung");
        const std::size_t opened = m_editor.shown.size();
        dialog.List().ClearSelection();
        dialog_tests::ClickButton(&dialog, IDC_ALTCAPS_MODIFY);
        dialog.List().SelectRow(0, true);
        dialog.List().SelectRow(1, true);
        dialog_tests::ClickButton(&dialog, IDC_ALTCAPS_MODIFY);
        EXPECT_EQ(m_editor.shown.size(), opened);
    });
    ASSERT_GE(m_editor.shown.size(), 2u);
    EXPECT_EQ(m_editor.shown[0], "|648 404|Objekt 648 404");
    EXPECT_EQ(m_editor.shown[1], "Rohr alt|648 101|Objekt 648 101");
}

TEST_F(CDlgAltBezeichnungenTest, OkWritesTheEditsAndCancelDropsThem)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CDlgAltBezeichnungen dialog(nullptr, [] {});
        const int result = dialog_tests::RunModal(dialog, [&] {
            m_editor.text = "Eins";
            Modify(dialog, 0);
            m_editor.text = "Zwei";
            Modify(dialog, 1);
            dialog_tests::ClickButton(&dialog, ok ? wxID_OK : wxID_CANCEL);
        });
        EXPECT_EQ(result, ok ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(g_AltDescriptions, OnDisk());
        EXPECT_EQ(OnDisk().size(), ok ? 2u : 1u);
    }
}

// The lists and tiles that show the descriptions hear of each change of
// the store at once: an edit confirmed with OK, and the file read again by
// Cancel; an edit cancelled changes nothing and is not announced.
TEST_F(CDlgAltBezeichnungenTest, EachChangeOfTheStoreIsAnnounced)
{
    std::vector<std::string> announced;
    CDlgAltBezeichnungen dialog(nullptr, [&] { announced.push_back(GetAltDescription("648 404")); });
    dialog_tests::RunModal(dialog, [&] {
        int row = 0;
        while (row < dialog.List().GetRowCount() &&
               Cell(dialog, row, CListAltDescriptions::kColumnOrderNumber) != "648 404")
            ++row;
        m_editor.text = "Kupplung";
        Modify(dialog, row);
        m_editor.text.reset();
        Modify(dialog, row);
        dialog_tests::ClickButton(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(announced, (std::vector<std::string>{"Kupplung", ""}));
}

// OK writes the whole store, so it reads the file first even when no row
// asked for a description: the file's entries survive an empty catalogue.
TEST_F(CDlgAltBezeichnungenTest, OkWithoutRowsKeepsTheFilesEntries)
{
    FreeLibraryDatabase();
    CDlgAltBezeichnungen dialog(nullptr, [] {});
    const int result = dialog_tests::RunModal(dialog, [&] { dialog_tests::ClickButton(&dialog, wxID_OK); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(OnDisk(), (Map{{"648 101", "Rohr alt"}}));
}

// A store that cannot be written is reported, and the dialog stays open
// with the edits, instead of closing as if they were saved.
TEST_F(CDlgAltBezeichnungenTest, AFailedSaveIsReportedAndKeepsTheDialogOpen)
{
    CDlgAltBezeichnungen dialog(nullptr, [] {});
    dialog_tests::RunModal(dialog, [&] {
        m_editor.text = "Eins";
        Modify(dialog, 0);
        // A folder where the file should be cannot be replaced.
        std::filesystem::remove(m_common / "BrenvikCAD/AltDesc.tab");
        std::filesystem::create_directory(m_common / "BrenvikCAD/AltDesc.tab");
        dialog_tests::ClickButton(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
    });
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, ccGetLngText("LID_MSG_ALTDESC_SAVE_FAILED"));
}

} // namespace
