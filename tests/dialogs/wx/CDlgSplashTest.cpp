// The start picture.

#include "dialogs/CDlgSplash.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/statbmp.h>

namespace {

TEST(CDlgSplash, ShowsThePictureCentredWithoutFrameOrButtons)
{
    auto* splash = new CDlgSplash(nullptr);
    splash->Show();
    dialog_tests::LetTheScreenCatchUp();
    EXPECT_TRUE(splash->IsShownOnScreen());
    EXPECT_FALSE(splash->FindWindow(wxID_OK)->IsShown());
    EXPECT_FALSE(splash->FindWindow(wxID_CANCEL)->IsShown());
    EXPECT_TRUE(splash->HasFlag(wxBORDER_NONE));
    auto* picture = wxDynamicCast(splash->FindWindow(348), wxStaticBitmap);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetBitmap().IsOk());
    EXPECT_EQ(picture->GetRect(), wxRect(splash->GetClientSize()));
    // Without a parent on the screen it is centred on the screen.
    const wxRect screen = wxGetClientDisplayRect();
    const wxPoint centre = splash->GetScreenRect().GetPosition() + splash->GetSize() / 2;
    EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(centre.y, screen.y + screen.height / 2, 2);
    splash->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
