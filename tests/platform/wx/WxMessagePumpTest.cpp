// The GUI's message pump behind PumpMessages.

#include "platform/MessagePump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

namespace {

// Before the main loop runs (while the program builds its window) pumping
// must still dispatch what waits: the start picture is painted that way.
TEST(WxMessagePump, PumpingBeforeAnyLoopRunsDispatchesWaitingEvents)
{
    ASSERT_EQ(wxEventLoopBase::GetActive(), nullptr);
    bool called = false;
    wxTheApp->CallAfter([&called] { called = true; });
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pump", wxDefaultPosition, wxSize(200, 150));
    bool painted = false;
    frame->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    frame->Show();
    for (int round = 0; round < 100 && !painted; ++round) {
        PumpMessages();
        wxMilliSleep(10);
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(painted);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
