// The language choice over the catalogue's languages.

#include "dialogs/CDlgChooseLanguage.h"

#include "catalog/CatalogueDatabase.h"
#include "dialogs/DialogIds.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

#include <memory>

namespace {

// Fixture over the global language list; the destructor empties it, so each test sees only the
// languages it adds itself.
class CDlgChooseLanguageTest : public dialog_tests::LanguageFixture {
protected:
    ~CDlgChooseLanguageTest() override { g_Languages.clear(); }

    // Appends one language to the global list in call order, so any sorting seen in the dialog
    // comes from the dialog, not from here.
    static void AddLanguage(const char* code, const char* name)
    {
        auto language = std::make_unique<CCadLanguage>();
        language->m_strCode = code;
        language->m_strName = name;
        g_Languages.push_back(std::move(language));
    }

    // The catalogue's languages, with one that sorts before "Deutsch".
    static void AddCatalogueLanguages()
    {
        AddLanguage("DE", "Deutsch");
        AddLanguage("SI", "Slovensko");
        AddLanguage("EN", "English");
        AddLanguage("FR", "Fran\xE7" "ais");
        AddLanguage("ES", "Castellano");
    }

    static wxChoice* List(wxWindow* dialog) { return wxDynamicCast(dialog->FindWindow(IDC_LANGUAGE_LIST), wxChoice); }
};

// Five languages go in unsorted; the dialog lists four, without the "SI" entry, sorted by name. It
// selects the entry whose code equals m_strLanguage, and on OK it stores the chosen entry's code:
// "English" gives "EN".
TEST_F(CDlgChooseLanguageTest, ListsAllButSiSortedAndSelectsTheCurrentLanguage)
{
    AddCatalogueLanguages();
    CDlgChooseLanguage dialog(nullptr);
    dialog.m_strLanguage = "DE";
    const int result = dialog_tests::RunModal(dialog, [&] {
        wxChoice* list = List(&dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(dialog_tests::Items(list),
                  (std::vector<wxString>{"Castellano", "Deutsch", "English", wxString::FromUTF8("Français")}));
        EXPECT_EQ(list->GetStringSelection(), "Deutsch");
        list->SetStringSelection("English");
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_strLanguage, "EN");
}

// "XX" matches no code, so the selection falls to index 0. After sorting that is "Castellano", and
// OK hands on its code "ES".
TEST_F(CDlgChooseLanguageTest, AnUnknownCurrentCodeSelectsTheFirstEntry)
{
    AddCatalogueLanguages();
    CDlgChooseLanguage dialog(nullptr);
    dialog.m_strLanguage = "XX";
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_EQ(List(&dialog)->GetSelection(), 0);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_strLanguage, "ES");
}

// With only "SI" given, the list is empty. OK must neither close the dialog nor touch
// m_strLanguage, so the run ends with wxID_CANCEL and "DE" stays.
TEST_F(CDlgChooseLanguageTest, WithoutAnyLanguageOkKeepsTheDialogOpen)
{
    AddLanguage("SI", "Slovensko");
    CDlgChooseLanguage dialog(nullptr);
    dialog.m_strLanguage = "DE";
    bool openAfterOk = false;
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_TRUE(List(&dialog)->IsEmpty());
        dialog_tests::ClickButton(&dialog, wxID_OK);
        // Read inside the modal loop right after the click, which shows that OK did not end it.
        openAfterOk = dialog.IsModal();
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(dialog.m_strLanguage, "DE");
}

} // namespace
