/*
 * Tests the translation helpers on real wx windows and menus. Text that is a key of
 * g_LanguageTable, or that holds a [$key$] marker, is replaced by the key's entry, and any other
 * text stays as it is. The fixture fills the global table before each test and clears it
 * afterwards, so no entries carry over between tests. Entries starting with UTF8_ are decoded as
 * UTF-8 with the prefix dropped, and other entries are expected back converted to UTF-8. In menus,
 * backslash escapes in an entry become tab and newline characters. ccGetDialogFont hands out one
 * shared font, which ccTranslateDialog applies to the controls.
 */
#include "support/wx/ccTranslate.h"

#include "support/ccLanguage.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

const char* const kCyrillicUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"; // "Привет"

class ccTranslateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_LanguageTable = {
            {"DLG_OK", "\xDC" "bernehmen"}, // Windows-1252 U-umlaut
            {"LID_LABEL", "Beschriftung"},
            {"LID_LONG", "Eine sehr lange Beschriftung, die mehr Platz braucht als ihr Schl\xFC" "ssel"},
            {"LID_BOX", "Gruppe"},
            {"LID_CHECK", "Ankreuzen"},
            {"LID_RU", std::string("UTF8_") + kCyrillicUtf8},
            {"DLG_TITLE", "Titel"},
            {"MENU_SUB", "Untermen\xFC"},
            {"MENU_DEEP", "Tief"},
            {"MENU_OPEN", "\xD6" "ffnen\\tCtrl+O"},
            {"LID_TWO_LINES", "eins\\nzwei"},
            {"MENU_RU", std::string("UTF8_") + kCyrillicUtf8},
        };
    }
    void TearDown() override { g_LanguageTable.clear(); }
};

struct DialogDeleter {
    // Top-level wx dialogs are freed with Destroy rather than delete, so the unique_ptr uses this
    // deleter.
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};

TEST_F(ccTranslateTest, DialogFontIsCreatedOnceAt8Point5)
{
    wxFont* font = ccGetDialogFont();
    ASSERT_NE(font, nullptr);
    EXPECT_DOUBLE_EQ(font->GetFractionalPointSize(), 8.5);
    // A second call returns the same pointer, so the font is created once and then shared.
    EXPECT_EQ(ccGetDialogFont(), font);
}

TEST_F(ccTranslateTest, DialogTranslatesLabelsOnlyAndSetsTheFont)
{
    std::unique_ptr<wxDialog, DialogDeleter> dialog(new wxDialog(nullptr, wxID_ANY, "DLG_TITLE"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* button = new wxButton(dialog.get(), wxID_ANY, "DLG_OK");
    // Only the key inside the [$...$] marker is looked up, but the whole label is replaced by the
    // entry, default text included.
    auto* marked = new wxStaticText(dialog.get(), wxID_ANY, "Vorgabe [$LID_LABEL$]");
    auto* plain = new wxStaticText(dialog.get(), wxID_ANY, "Plain");
    auto* longLabel = new wxStaticText(dialog.get(), wxID_ANY, "LID_LONG");
    // A text control's value is its content, not a label, so it stays untranslated even though it
    // matches a key.
    auto* edit = new wxTextCtrl(dialog.get(), wxID_ANY, "LID_LABEL");
    auto* russian = new wxStaticText(dialog.get(), wxID_ANY, "LID_RU");
    // The checkbox's parent is the static box, not the dialog, so its label and font show that
    // translation reaches grandchildren too.
    auto* boxSizer = new wxStaticBoxSizer(wxVERTICAL, dialog.get(), "LID_BOX");
    auto* check = new wxCheckBox(boxSizer->GetStaticBox(), wxID_ANY, "LID_CHECK");
    boxSizer->Add(check);
    for (wxWindow* control : {static_cast<wxWindow*>(button), static_cast<wxWindow*>(marked),
                              static_cast<wxWindow*>(plain), static_cast<wxWindow*>(longLabel),
                              static_cast<wxWindow*>(edit), static_cast<wxWindow*>(russian)})
        sizer->Add(control);
    sizer->Add(boxSizer);
    dialog->SetSizerAndFit(sizer);

    ccTranslateDialog(dialog.get());

    EXPECT_EQ(button->GetLabel(), wxString::FromUTF8("\xC3\x9C" "bernehmen"));
    EXPECT_EQ(marked->GetLabel(), "Beschriftung");
    EXPECT_EQ(plain->GetLabel(), "Plain");
    EXPECT_EQ(edit->GetValue(), "LID_LABEL");
    EXPECT_EQ(russian->GetLabel(), wxString::FromUTF8(kCyrillicUtf8));
    EXPECT_EQ(boxSizer->GetStaticBox()->GetLabel(), "Gruppe");
    EXPECT_EQ(check->GetLabel(), "Ankreuzen");
    EXPECT_EQ(dialog->GetTitle(), "Titel");

    const wxFont* font = ccGetDialogFont();
    ASSERT_NE(font, nullptr);
    // GetChildren lists only direct children, which is why the checkbox inside the static box is
    // checked separately below.
    for (wxWindow* child : dialog->GetChildren()) {
        SCOPED_TRACE(child->GetClassInfo()->GetClassName());
        EXPECT_EQ(child->GetFont(), *font);
    }
    EXPECT_EQ(check->GetFont(), *font);

    // The dialog grew to show the long translated label in full.
    EXPECT_GE(dialog->GetClientSize().x, longLabel->GetBestSize().x);
}

TEST_F(ccTranslateTest, Utf8CaptionIsShownDecoded)
{
    // Overriding one entry after SetUp affects only this test, because TearDown clears the whole
    // table.
    g_LanguageTable["DLG_TITLE"] = std::string("UTF8_") + kCyrillicUtf8;
    std::unique_ptr<wxDialog, DialogDeleter> dialog(new wxDialog(nullptr, wxID_ANY, "DLG_TITLE"));

    ccTranslateDialog(dialog.get());

    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8(kCyrillicUtf8));
}

// A pane's panel is translated as a panel: its labels change, and neither
// its window label nor its frame's title is taken for a caption.
TEST_F(ccTranslateTest, APanelKeepsItsOwnLabelAndItsFramesTitle)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "DLG_TITLE");
    // The panel is named DLG_TITLE, a key that has an entry, so any use of its name as a caption
    // would show up as a changed name.
    auto* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "DLG_TITLE");
    auto* label = new wxStaticText(panel, wxID_ANY, "LID_LABEL");

    ccTranslateDialog(panel);

    EXPECT_EQ(label->GetLabel(), "Beschriftung");
    EXPECT_EQ(panel->GetName(), "DLG_TITLE");
    EXPECT_EQ(frame->GetTitle(), "DLG_TITLE");
    // The frame has no parent here, so it is freed with Destroy at the end.
    frame->Destroy();
}

TEST_F(ccTranslateTest, MenuTranslatesNestedItemsAndEscapes)
{
    wxMenu menu;
    menu.Append(1, "MENU_OPEN");
    menu.AppendSeparator();
    auto* submenu = new wxMenu;
    submenu->Append(2, "LID_TWO_LINES");
    auto* deepMenu = new wxMenu;
    deepMenu->Append(3, "MENU_DEEP");
    deepMenu->Append(4, "MENU_RU");
    deepMenu->Append(5, "Plain");
    // The item holding a submenu has its own label, so both that item and the items inside the
    // submenu must be translated, two levels deep.
    submenu->AppendSubMenu(deepMenu, "MENU_DEEP");
    menu.AppendSubMenu(submenu, "MENU_SUB");

    ccTranslateMenu(&menu);

    EXPECT_EQ(menu.FindItem(1)->GetItemLabel(), wxString::FromUTF8("\xC3\x96" "ffnen\tCtrl+O"));
    // Position 2 counts the separator at position 1, so this is the submenu item.
    EXPECT_EQ(menu.FindItemByPosition(2)->GetItemLabel(), wxString::FromUTF8("Untermen\xC3\xBC"));
    EXPECT_EQ(menu.FindItem(2)->GetItemLabel(), "eins\nzwei");
    EXPECT_EQ(submenu->FindItemByPosition(1)->GetItemLabel(), "Tief");
    // FindItem on the top menu also searches submenus, so ids 3 to 5 are found from the outermost
    // menu.
    EXPECT_EQ(menu.FindItem(3)->GetItemLabel(), "Tief");
    EXPECT_EQ(menu.FindItem(4)->GetItemLabel(), wxString::FromUTF8(kCyrillicUtf8));
    EXPECT_EQ(menu.FindItem(5)->GetItemLabel(), "Plain");
}

} // namespace
