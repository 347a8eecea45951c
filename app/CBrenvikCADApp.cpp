// The program's application object: starts the GUI in the chosen language.

#include "platform/NumberFormat.h"
#include "platform/wx/WxText.h"
#include "platform/wx/WxUi.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class CBrenvikCADApp : public wxApp {
public:
    bool OnInit() override
    {
        // GTK took the session's locale; numbers stay "C" everywhere.
        platform::ResetNumericLocale();
        platform::SetUi(&m_ui);
        platform::InstallWxMessagePump();
        SetAppDisplayName("BrenvikCAD");
        ccLoadLanguageFile("DE");

        auto* frame = new wxFrame(nullptr, wxID_ANY, "BrenvikCAD", wxDefaultPosition, wxSize(1024, 768));
        frame->Show();
        SetTopWindow(frame);
        return true;
    }

    int OnExit() override
    {
        ccReleaseDialogFont();
        platform::SetUi(nullptr);
        return wxApp::OnExit();
    }

private:
    platform::WxUi m_ui;
};

} // namespace

wxIMPLEMENT_APP(CBrenvikCADApp);
