// main() of the GUI test programs: starts wx (GTK needs a display; the test
// command runs them under Xvfb), runs the tests, shuts wx down.

#include "FailOnAssert.h"
#include "platform/NumberFormat.h"
#include "platform/wx/WxUi.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxSetAssertHandler(testing_support::FailOnAssert);
    wxTheApp->CallOnInit();
    platform::ResetNumericLocale();
    platform::InstallWxMessagePump();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
