// The options dialog with the user's INI file.

#include "dialogs/CDlgOptionen.h"

#include "dialogs/DialogIds.h"
#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"

#include "DialogTestSupport.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

namespace {

// The options live in globals with a loaded flag. Clearing the flag on both ends makes each test
// read its own temporary INI file, and keeps a test's values from reaching the next one.
class CDlgOptionenTest : public dialog_tests::LanguageFixture {
protected:
    CDlgOptionenTest() { g_bOptionsLoaded = false; }
    ~CDlgOptionenTest() override
    {
        g_bOptionsLoaded = false;
        LoadOptions(); // the defaults of a missing file
    }

    PrivateProfile Ini() const { return PrivateProfile(GetUserIniPath()); }
    // "-" marks a missing key, since no option stores that value. Values are read up to 256
    // characters.
    std::string Value(const char* section, const char* key) const { return Ini().GetString(section, key, "-", 256); }

    template <typename T>
    static T* Control(wxWindow* dialog, int id)
    {
        // The cast yields null if the id is missing or the control has another type.
        return wxDynamicCast(dialog->FindWindow(id), T);
    }

    testing_support::TemporaryHome m_home;
};

TEST_F(CDlgOptionenTest, AnUnansweredUsageQuestionIsHiddenAndOkStoresNo)
{
    CDlgOptionen dialog(nullptr);
    const int result = dialog_tests::RunModal(dialog, [&] {
        // No SendUsage key in the file means the question was never answered, so both the box and
        // its group stay hidden.
        EXPECT_FALSE(dialog.FindWindow(IDC_OPTIONS_SENDUSAGE)->IsShown());
        EXPECT_FALSE(dialog.FindWindow(IDC_OPTIONS_SENDUSAGE_GROUP)->IsShown());
        EXPECT_TRUE(Control<wxRadioButton>(&dialog, IDC_OPTIONS_SHORTNAME)->GetValue());
        EXPECT_TRUE(Control<wxRadioButton>(&dialog, IDC_OPTIONS_UNIT_MM)->GetValue());
        // The palette text choices map in order: short name is the default, order number 1,
        // alternate 2. The units map the same way: mm is the default, cm 1, inch 2.
        Control<wxRadioButton>(&dialog, IDC_OPTIONS_ALTERNATE)->SetValue(true);
        Control<wxRadioButton>(&dialog, IDC_OPTIONS_UNIT_CM)->SetValue(true);
        Control<wxCheckBox>(&dialog, IDC_OPTIONS_OPEN_AUTOMATIC)->SetValue(true);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // The hidden usage question is still written on OK, as 0.
    EXPECT_EQ(Value("Configuration", "SendUsage"), "0");
    EXPECT_EQ(Value("Options", "PaletteText"), "2");
    EXPECT_EQ(Value("Options", "DimensionUnit"), "1");
    EXPECT_EQ(Value("Options", "AutoOpenProperties"), "1");
    // OK updates the globals as well as the file.
    EXPECT_EQ(g_nPaletteText, 2);
    EXPECT_EQ(g_nDimensionUnit, 1);
    EXPECT_TRUE(g_bAutoOpenProperties);
}

TEST_F(CDlgOptionenTest, AnAnsweredUsageQuestionShowsItsAnswer)
{
    // The values are written before the dialog is built, because it takes its start values when it
    // is created.
    Ini().WriteString("Configuration", "SendUsage", "1");
    Ini().WriteString("Options", "PaletteText", "1");
    Ini().WriteString("Options", "DimensionUnit", "2");
    CDlgOptionen dialog(nullptr);
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_TRUE(Control<wxRadioButton>(&dialog, IDC_OPTIONS_ORDERNR)->GetValue());
        EXPECT_TRUE(Control<wxRadioButton>(&dialog, IDC_OPTIONS_UNIT_INCH)->GetValue());
        auto* usage = Control<wxCheckBox>(&dialog, IDC_OPTIONS_SENDUSAGE);
        EXPECT_TRUE(usage->IsShown() && dialog.FindWindow(IDC_OPTIONS_SENDUSAGE_GROUP)->IsShown());
        EXPECT_TRUE(usage->GetValue());
        usage->SetValue(false);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(Value("Configuration", "SendUsage"), "0");
    EXPECT_EQ(Value("Options", "PaletteText"), "1");
    EXPECT_EQ(Value("Options", "DimensionUnit"), "2");
    // The untouched auto-open box is written too, as 0, so OK stores every option.
    EXPECT_EQ(Value("Options", "AutoOpenProperties"), "0");
}

TEST_F(CDlgOptionenTest, CancelReadsTheOptionsAgainAndWritesNothing)
{
    Ini().WriteString("Options", "PaletteText", "1");
    // The file holds 1 but memory holds 2. The dialog starts from memory, as the check below
    // shows.
    EnsureOptionsLoaded();
    g_nPaletteText = 2; // changed in memory only
    CDlgOptionen dialog(nullptr);
    EXPECT_EQ(dialog.m_nPaletteText, 2);
    const int result = dialog_tests::RunModal(dialog, [&] {
        Control<wxRadioButton>(&dialog, IDC_OPTIONS_SHORTNAME)->SetValue(true);
        dialog_tests::ClickButton(&dialog, wxID_CANCEL);
        EXPECT_FALSE(dialog.IsModal());
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // Cancel reads the file again, so memory goes back to 1. SendUsage still being missing shows
    // that nothing was written.
    EXPECT_EQ(g_nPaletteText, 1);
    EXPECT_EQ(Value("Configuration", "SendUsage"), "-");
}

} // namespace
