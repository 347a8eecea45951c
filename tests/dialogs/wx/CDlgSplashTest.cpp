// The start picture.

#include "dialogs/CDlgSplash.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/statbmp.h>

#include <chrono>
#include <optional>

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

// The start goes on as soon as the picture is on the screen: waiting out
// a fixed time would hold up the main window for nothing.
TEST(CDlgSplash, ShowingReturnsOnceThePictureIsPainted)
{
    using Clock = std::chrono::steady_clock;
    auto* splash = new CDlgSplash(nullptr);
    std::optional<Clock::time_point> painted;
    splash->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        if (!painted)
            painted = Clock::now();
        event.Skip();
    });
    splash->ShowPainted();
    const Clock::time_point shown = Clock::now();
    ASSERT_TRUE(painted.has_value());
    // A fixed wait of 25 rounds of 10 ms would hold the picture at least
    // 250 ms past a paint in the first round; the margin below that is for
    // a busy machine, where the rest of the paint's round alone once took
    // 100 ms.
    EXPECT_LT(shown - *painted, std::chrono::milliseconds(200));
    splash->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
