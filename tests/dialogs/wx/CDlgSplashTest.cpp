// The start picture.

#include "dialogs/CDlgSplash.h"

#include "DialogTestSupport.h"
#include "platform/MessagePump.h"
#include "platform/wx/WxUi.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/evtloop.h>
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

// Whether the picture has been painted, and the message-pump rounds that
// began after that.
bool g_splashPainted = false;
int g_roundsAfterPaint = 0;

// The program's pump, counting the rounds that begin after the paint.
void CountingPump()
{
    if (g_splashPainted)
        ++g_roundsAfterPaint;
    wxGUIEventLoop loop;
    loop.YieldFor(wxEVT_CATEGORY_ALL);
}

// The start goes on as soon as the picture is on the screen: waiting out
// a fixed time would hold up the main window for nothing. Counted in pump
// rounds, not measured in time, so a busy machine cannot fail it.
TEST(CDlgSplash, ShowingReturnsOnceThePictureIsPainted)
{
    auto* splash = new CDlgSplash(nullptr);
    splash->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        g_splashPainted = true;
        event.Skip();
    });
    platform::SetMessagePump(&CountingPump);
    splash->ShowPainted();
    platform::InstallWxMessagePump();
    ASSERT_TRUE(g_splashPainted);
    EXPECT_EQ(g_roundsAfterPaint, 0);
    splash->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
