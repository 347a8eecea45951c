// The text properties dialog: text and size in and out, the size list.

#include "dialogs/CDlgTextProperties.h"

#include "dialogs/DialogIds.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

using CDlgTextPropertiesTest = dialog_tests::LanguageFixture;

TEST_F(CDlgTextPropertiesTest, OffersTheSizesAndHandsOnWhatWasTyped)
{
    CDlgTextProperties dialog(nullptr);
    // The text keeps its leading language key: the dialog shows it as given rather than
    // translating it.
    dialog.m_strText = "LID_NOTE Hydrant H1";
    dialog.m_strSize = "100";
    // Fields set before the dialog runs are what its controls show once it is on the screen.
    const int result = dialog_tests::RunModal(dialog, [&] {
        auto* text = wxDynamicCast(dialog.FindWindow(IDC_TEXT_TEXT), wxTextCtrl);
        auto* size = wxDynamicCast(dialog.FindWindow(IDC_TEXT_SIZE), wxComboBox);
        ASSERT_TRUE(text && size);
        EXPECT_EQ(text->GetValue(), "LID_NOTE Hydrant H1");
        EXPECT_EQ(size->GetValue(), "100");
        // The size list offers 39 entries, from 6 up to 1000.
        ASSERT_EQ(size->GetCount(), 39u);
        EXPECT_EQ(size->GetString(0), "6");
        EXPECT_EQ(size->GetString(38), "1000");
        size->SetValue("12,5");
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_strText, "LID_NOTE Hydrant H1");
    // The size comes back as the typed string, comma included, with no conversion to a number.
    EXPECT_EQ(dialog.m_strSize, "12,5");
}

} // namespace
