#pragma once
// The whole program in a test process: the application object under test
// is wxTheApp, its user folders lie in a temporary home, and the usage
// question counts as answered. A test program defines the application with
// wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp) and its main returns RunTests.

#include "app/CBrenvikCADApp.h"
#include "app/CMainFrame.h"
#include "document/CBrenvikCADDoc.h"

#include "FailOnAssert.h"
#include "TemporaryHome.h"
#include "TestWindowManager.h"
#include "platform/DataFolders.h"
#include "support/ProgramOptions.h"
#include "view/wx/CBrenvikCADView.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace program_test {

// Lets the program handle its events for about `milliseconds`.
inline void Settle(int milliseconds = 100)
{
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 10) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(10);
    }
}

// A command as the ribbon sends it, and the program's reaction to it.
inline void RunCommand(CMainFrame& frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    frame.GetEventHandler()->ProcessEvent(event);
    Settle();
}

// Articles of the demo catalogue the placing tests drag.
inline constexpr int32_t kGateValve = 301;      // flanges at both ends, a picture
inline constexpr int32_t kFlangeAdaptor = 402;  // PE spigot, flange
inline constexpr int32_t kPipe = 101;           // variable length, 100 to 12000 mm

// With the real pointer: presses at `start` (screen), moves in ten steps to
// `target` and releases there, letting the program follow each step.
inline void DragWithPointer(wxUIActionSimulator& user, wxPoint start, wxPoint target)
{
    user.MouseMove(start);
    Settle(30);
    user.MouseDown();
    Settle(30);
    for (int step = 1; step <= 10; ++step) {
        user.MouseMove(start + (target - start) * step / 10);
        Settle(20);
    }
    Settle();
    user.MouseUp();
    Settle(300);
}

// Starts the program from the built program folder and lets its window
// settle until the start-up is over: the start picture gone and the first
// drawing's questions answered. A busy machine may take well over the usual
// second and a half. False when the start failed.
inline bool StartProgram()
{
    platform::SetProgramFolderForTesting(BRENVIK_PROGRAM_DIR);
    if (!wxTheApp->CallOnInit())
        return false;
    Settle(1500);
    const auto starting = [] {
        const CMainFrame* frame = wxGetApp().MainFrame();
        return wxGetApp().IsStartupPhase() || (frame && frame->IsSplashVisible());
    };
    for (int waited = 0; waited < 20000 && starting(); waited += 100)
        Settle(100);
    return true;
}

// A test suite that shares one start of the program; the main window closes
// after the suite's last test.
class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_started = StartProgram(); }
    static void TearDownTestSuite()
    {
        if (CMainFrame* frame = wxGetApp().MainFrame())
            frame->CloseWithoutAsking();
        wxTheApp->ProcessIdle();
    }

    static inline bool s_started = false;
};

// A test of the started program with its main window and drawing view; the
// drawing the test before left goes without the save question.
class RunningProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_started);
        m_frame = wxGetApp().MainFrame();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_NE(g_pCadView, nullptr);
        g_pCadView->GetDocument().SetModifiedFlag(false);
    }

    CMainFrame* m_frame = nullptr;
};

// Runs the tests; `dialogs` answers the program's modal dialogs.
inline int RunTests(int argc, char** argv, wxModalDialogHook& dialogs)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Nothing the program writes reaches the real user's folders.
    testing_support::TemporaryHome home;
    std::filesystem::create_directory(home.Path() + "/run");
    ::setenv("XDG_RUNTIME_DIR", (home.Path() + "/run").c_str(), 1);
    std::ofstream(GetUserIniPath(), std::ios::binary) << "[Configuration]\nSendUsage=0\n";
    // The program runs as a user has it, under a window manager: its
    // windows get the keyboard.
    const testing_support::TestWindowManager windowManager;

    dialogs.Register();
    // The program only logs a failed assertion; its tests fail on it.
    wxSetAssertHandler(testing_support::FailOnAssert);
    wxApp::SetInstance(new CBrenvikCADApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    dialogs.Unregister();
    return result;
}

} // namespace program_test
