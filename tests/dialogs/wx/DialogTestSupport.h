#pragma once
// Helpers of the dialog tests: the shipped language texts, button clicks,
// real modal runs and screen grabs.

#include "support/ccLanguage.h"
#include "view/PrintPages.h"

#include "ScreenGrab.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/ctrlsub.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace dialog_tests {

// Loads the language file of the sources (data/<code>.LNG).
inline void LoadLanguage(const std::string& code) { ccLoadLanguageFileFrom(BRENVIK_SOURCE_DIR "/data/", code); }

// The language table of one test; empty again afterwards.
class LanguageFixture : public ::testing::Test {
protected:
    LanguageFixture() { LoadLanguage("DE"); }
    ~LanguageFixture() override { g_LanguageTable.clear(); }
};

// A label or title that still shows a language key or a missing key's
// "!(KEY)".
inline bool LooksLikeKey(const wxString& text)
{
    for (const char* prefix : {"LID_", "DLG_", "PAGE_", "MENU_", "!("}) {
        if (text.StartsWith(prefix))
            return true;
    }
    return false;
}

// A click on the dialog's button `id`, as the button sends it.
inline void ClickButton(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << "button " << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The entries of a list control.
inline std::vector<wxString> Items(const wxItemContainerImmutable* list)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetString(i));
    return items;
}

// Lets the display map and paint what was shown.
inline void LetTheScreenCatchUp()
{
    for (int i = 0; i < 15; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Shows the dialog modally; `whileShown` runs once it is on the screen and
// may end it (by a button). Otherwise it ends with wxID_CANCEL afterwards.
inline int RunModal(wxDialog& dialog, const std::function<void()>& whileShown)
{
    bool ran = false;
    dialog.CallAfter([&] {
        LetTheScreenCatchUp();
        whileShown();
        ran = true;
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    const int result = dialog.ShowModal();
    EXPECT_TRUE(ran);
    return result;
}

// What the screen shows in the window's client area.
inline wxImage GrabClientArea(wxWindow* window)
{
    return testing_support::GrabScreen(wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()));
}

// With BRENVIK_SCREENSHOT_DIR set, saves the window as the user sees it,
// frame included, as `name` there (docs/take-test-screenshot.sh).
inline void SaveScreenshot(wxWindow& window, const char* name)
{
    const char* folder = std::getenv("BRENVIK_SCREENSHOT_DIR");
    if (!folder)
        return;
    wxImage::AddHandler(new wxPNGHandler);
    const wxImage shown = testing_support::GrabScreen(window.GetScreenRect());
    EXPECT_TRUE(shown.SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG));
}

// An A4 sheet at 600 dpi less GTK's default margins, as the print system
// reports it.
inline view::PrintDevice A4PrintDevice()
{
    view::PrintDevice device;
    device.portrait = {4661, 6530, 197, 276, 4960, 7016, 150, 150};
    device.landscape = {6530, 4661, 276, 197, 7016, 4960, 336, 150};
    return device;
}

} // namespace dialog_tests
