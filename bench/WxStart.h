#pragma once
// wx for the benchmark programs that draw, print or show windows: started on
// the display with an application that opens no window of its own.

#include <wx/app.h>
#include <wx/init.h>

namespace bench_wx {

// Starts wx; false (and nothing to end with wxEntryCleanup) without a
// display.
inline bool Start(int& argc, char** argv)
{
    class BenchApp : public wxApp {
    public:
        bool OnInit() override { return true; }
    };
    wxApp::SetInstance(new BenchApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

} // namespace bench_wx
