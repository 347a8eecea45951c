// The project properties dialog: values in and out unchanged unless edited,
// user texts that look like language keys kept, the medium list, the date.

#include "dialogs/CDlgProperties.h"

#include "dialogs/DialogIds.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>

#include <set>

namespace {

// A single dialog without a parent belongs to the fixture. Each test sets m_properties before
// RunModal, because the dialog reads them when shown.
class CDlgPropertiesTest : public dialog_tests::LanguageFixture {
protected:
    CDlgPropertiesTest() : m_dialog(nullptr) {}

    wxTextCtrl* Field(int id) { return wxDynamicCast(m_dialog.FindWindow(id), wxTextCtrl); }
    wxChoice* Media() { return wxDynamicCast(m_dialog.FindWindow(IDC_PROJECT_MEDIUM), wxChoice); }
    wxDatePickerCtrl* Date() { return wxDynamicCast(m_dialog.FindWindow(IDC_PROJECT_DATE), wxDatePickerCtrl); }

    CDlgProperties m_dialog;
};

TEST_F(CDlgPropertiesTest, ShowsTheValuesAndOkReturnsThemUnchanged)
{
    // The document texts are single-byte and the dialog shows them as wx text. On OK it converts
    // back, so every byte returns unchanged.
    const ProjectProperties preset{"J\xF6rg Hansen", {OleDate::Valid, 45000.75}, "Zeile 1\r\nZeile 2",
                                   "LID_PROJECT", "spare", 2};
    m_dialog.m_properties = preset;
    const int result = dialog_tests::RunModal(m_dialog, [&] {
        // A user text that starts like a language key stays as it is.
        EXPECT_EQ(Field(IDC_PROJECT_NAME)->GetValue(), "LID_PROJECT");
        EXPECT_EQ(Field(IDC_PROJECT_AUTHOR)->GetValue(), wxString::FromUTF8("Jörg Hansen"));
        EXPECT_EQ(Field(IDC_PROJECT_DESCRIPTION)->GetValue(), "Zeile 1\nZeile 2");
        // The value 45000.75 is shown as 15 March 2023. The fraction after the point is kept
        // through OK, as the unchanged date below shows.
        EXPECT_EQ(Date()->GetValue(), wxDateTime(15, wxDateTime::Mar, 2023));
        EXPECT_EQ(dialog_tests::Items(Media()), (std::vector<wxString>{"Gas", "Wasser", "Abwasser"}));
        // Medium 2 selects index 1, so the stored medium is the index plus one.
        EXPECT_EQ(Media()->GetSelection(), 1);
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    const ProjectProperties& after = m_dialog.m_properties;
    EXPECT_EQ(after.projectName, preset.projectName);
    EXPECT_EQ(after.author, preset.author);
    EXPECT_EQ(after.description, preset.description);
    EXPECT_EQ(after.spareText, preset.spareText);
    EXPECT_EQ(after.date, preset.date);
    EXPECT_EQ(after.medium, preset.medium);
}

TEST_F(CDlgPropertiesTest, EditedValuesReachTheCaller)
{
    m_dialog.m_properties = {"", {OleDate::Valid, 45000.75}, "", "", "", 2};
    const int result = dialog_tests::RunModal(m_dialog, [&] {
        Field(IDC_PROJECT_NAME)->ChangeValue(wxString::FromUTF8("Süd"));
        Field(IDC_PROJECT_DESCRIPTION)->ChangeValue("a\nb");
        Date()->SetValue(wxDateTime(16, wxDateTime::Mar, 2023));
        Media()->SetSelection(0);
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // The literal is split so the hex escape cannot swallow the following 'd' as another hex
    // digit.
    EXPECT_EQ(m_dialog.m_properties.projectName, "S\xFC" "d");
    EXPECT_EQ(m_dialog.m_properties.description, "a\r\nb");
    // Moving the picker one day on turns 45000.75 into 45001.75, keeping the fraction.
    EXPECT_EQ(m_dialog.m_properties.date, (OleDate{OleDate::Valid, 45001.75}));
    // Index 0 gives medium 1.
    EXPECT_EQ(m_dialog.m_properties.medium, 1);
}

TEST_F(CDlgPropertiesTest, AnUnknownMediumShowsSewageAndBecomesIt)
{
    // Medium 7 has no entry. The dialog shows the last item, and OK stores 3, its index plus one.
    m_dialog.m_properties.medium = 7;
    dialog_tests::RunModal(m_dialog, [&] {
        EXPECT_EQ(Media()->GetStringSelection(), "Abwasser");
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(m_dialog.m_properties.medium, 3);
}

TEST_F(CDlgPropertiesTest, ADrawingWithoutDateGetsToday)
{
    // An empty date makes the picker show today, and OK stores that day.
    m_dialog.m_properties.date = {};
    const wxDateTime today = wxDateTime::Today();
    dialog_tests::RunModal(m_dialog, [&] {
        EXPECT_EQ(Date()->GetValue(), today);
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    const auto day = CDlgProperties::CalendarDay(m_dialog.m_properties.date);
    // CalendarDay gives no value when the stored date has no valid day.
    ASSERT_TRUE(day);
    EXPECT_EQ(static_cast<int>(day->year()), today.GetYear());
    // wx months count from zero, so one is added before comparing.
    EXPECT_EQ(static_cast<unsigned>(day->month()), static_cast<unsigned>(today.GetMonth()) + 1);
    EXPECT_EQ(static_cast<unsigned>(day->day()), today.GetDay());
}

// The dialog on the screen as a user sees it; with BRENVIK_SCREENSHOT_DIR
// set, the picture is saved there as dialog-project.png
// (docs/take-dialog-screenshot.sh).
TEST_F(CDlgPropertiesTest, OnTheScreenWithAProject)
{
    m_dialog.m_properties = {"M. Jensen",
                             {OleDate::Valid, 45432.0},
                             "Hauptleitung PE d160 mit Hydrant und zwei Schiebern,\r\nHausanschluss Gas d32",
                             "Wasserversorgung Brenvik S\xFC" "d",
                             "",
                             2};
    dialog_tests::RunModal(m_dialog, [&] {
        const wxImage picture = dialog_tests::GrabClientArea(&m_dialog);
        // Every third pixel in both directions is sampled and packed into one 24-bit number per
        // colour. More than 8 distinct colours show that controls were drawn.
        std::set<unsigned long> colours;
        for (int y = 0; y < picture.GetHeight(); y += 3)
            for (int x = 0; x < picture.GetWidth(); x += 3)
                colours.insert((picture.GetRed(x, y) << 16) | (picture.GetGreen(x, y) << 8) | picture.GetBlue(x, y));
        EXPECT_GT(colours.size(), 8u) << "the grab shows no controls";
        dialog_tests::SaveScreenshot(m_dialog, "dialog-project.png");
    });
}

} // namespace
