// The article warning: red face, read-only text, only OK.

#include "dialogs/CDlgObjectWarning.h"

#include "dialogs/DialogIds.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

using CDlgObjectWarningTest = dialog_tests::LanguageFixture;

TEST_F(CDlgObjectWarningTest, ShowsTheTextReadOnlyOnARedFaceWithOnlyOk)
{
    CDlgObjectWarning dialog(nullptr);
    // The expected text shows the leading UTF8_ marker stripped and the LID_ word inside left
    // untranslated.
    dialog.m_strWarning = "UTF8_Nur f\xC3\xBCr Fachbetriebe \xE2\x80\x93 LID_KEIN_SCHLUESSEL";
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), ToWx(ccGetLngText("DLG_OBJECT_WARNING")));
        auto* text = wxDynamicCast(dialog.FindWindow(IDC_WARNING_TEXT), wxTextCtrl);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8("Nur für Fachbetriebe – LID_KEIN_SCHLUESSEL"));
        EXPECT_FALSE(text->IsEditable());
        auto* disable = wxDynamicCast(dialog.FindWindow(IDC_WARNING_DISABLE), wxCheckBox);
        ASSERT_NE(disable, nullptr);
        EXPECT_EQ(disable->GetLabel(), ToWx(ccGetLngText("DLG_OBJECT_WARNING_DISABLE")));

        // Of all the children, only the text and OK are shown. The checkbox exists with its label
        // but stays hidden.
        std::vector<wxWindow*> visible;
        for (wxWindow* child : dialog.GetChildren()) {
            if (child->IsShown())
                visible.push_back(child);
        }
        EXPECT_EQ(visible, (std::vector<wxWindow*>{text, dialog.FindWindow(wxID_OK)}));
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "OK");

        // The face is red; the text keeps its own background.
        const wxImage screen = dialog_tests::GrabClientArea(&dialog);
        // Pixel (3,3) lies on the dialog face, outside the text control.
        EXPECT_EQ(wxColour(screen.GetRed(3, 3), screen.GetGreen(3, 3), screen.GetBlue(3, 3)), wxColour(255, 96, 96));
        // A point 30 pixels in from the text's bottom-right corner lies inside the text control.
        const wxPoint inside = text->GetRect().GetBottomRight() - wxPoint(30, 30);
        EXPECT_NE(wxColour(screen.GetRed(inside.x, inside.y), screen.GetGreen(inside.x, inside.y),
                           screen.GetBlue(inside.x, inside.y)),
                  wxColour(255, 96, 96));
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // An untouched checkbox hands 0 to the caller.
    EXPECT_EQ(dialog.m_nDoNotShowAgain, 0);
}

TEST_F(CDlgObjectWarningTest, OkHandsTheCheckBoxStateToTheCaller)
{
    CDlgObjectWarning dialog(nullptr);
    const int result = dialog_tests::RunModal(dialog, [&] {
        // SetValue sends no event. The result of 1 shows the dialog reads the box when OK is
        // pressed.
        wxDynamicCast(dialog.FindWindow(IDC_WARNING_DISABLE), wxCheckBox)->SetValue(true);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_nDoNotShowAgain, 1);
}

} // namespace
