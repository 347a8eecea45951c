// The length dialog: the limits in its text, OK only for a length within
// them, the typed text handed on with a decimal point.

#include "dialogs/CDlgDynWidth.h"

#include "dialogs/DialogIds.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// Run sets the initial length and the limits before the dialog is shown, since its text and OK
// state are taken from them when it opens.
class CDlgDynWidthTest : public dialog_tests::LanguageFixture {
protected:
    CDlgDynWidthTest() : m_dialog(nullptr) {}

    int Run(double initial, double minimum, double maximum, const std::function<void()>& whileShown)
    {
        m_dialog.m_dInitialLength = initial;
        m_dialog.m_dMinimum = minimum;
        m_dialog.m_dMaximum = maximum;
        return dialog_tests::RunModal(m_dialog, whileShown);
    }
    wxTextCtrl* Length() { return wxDynamicCast(m_dialog.FindWindow(IDC_DYNWIDTH_LENGTH), wxTextCtrl); }
    bool OkEnabled() { return m_dialog.FindWindow(wxID_OK)->IsEnabled(); }

    CDlgDynWidth m_dialog;
};

TEST_F(CDlgDynWidthTest, OpensWithTheInitialLengthTheLimitsAndOkEnabled)
{
    Run(900, 200, 5000, [&] {
        EXPECT_EQ(m_dialog.GetTitle(), ToWx("Objektl\xE4nge festlegen"));
        EXPECT_EQ(Length()->GetValue(), "900");
        EXPECT_TRUE(OkEnabled());
        auto* limits = wxDynamicCast(m_dialog.FindWindow(IDC_DYNWIDTH_MINMAX), wxStaticText);
        ASSERT_NE(limits, nullptr);
        EXPECT_EQ(limits->GetLabel(), ToWx("Zul\xE4ssige L\xE4nge: 200 bis 5000 mm"));
    });
}

// 100 is below the minimum of 200, so the field shows it but OK starts disabled.
TEST_F(CDlgDynWidthTest, AnInitialLengthOutsideTheLimitsLeavesOkDisabled)
{
    Run(100, 200, 5000, [&] {
        EXPECT_EQ(Length()->GetValue(), "100");
        EXPECT_FALSE(OkEnabled());
    });
}

TEST_F(CDlgDynWidthTest, EveryChangeChecksTheLimitsAndOkHandsOnThePointText)
{
    const int result = Run(900, 500, 3000, [&] {
        const struct {
            const char* text;
            bool enabled;
        } steps[] = {{"499", false}, {"500", true},  {"3000", true},  {"3001", false},
                     {"", false},    {"abc", false}, {"1234,5", true}};
        for (const auto& step : steps) {
            Length()->SetValue(step.text); // sends the change event as typing does
            EXPECT_EQ(OkEnabled(), step.enabled) << step.text;
        }
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // The last text typed, "1234,5", comes back with a decimal point.
    EXPECT_EQ(m_dialog.m_strLength, "1234.5");
}

} // namespace
