// The yardstick of bench/start_time.sh: a wx program that shows nothing but
// an empty frame of the given size, titled "Bare frame", and runs until it
// is ended. Usage: bench_bare_frame <width> <height>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdlib>

namespace {

class BareFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        const int width = argc > 2 ? std::atoi(argv[1].utf8_str()) : 800;
        const int height = argc > 2 ? std::atoi(argv[2].utf8_str()) : 600;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(width, height));
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(BareFrameApp);
