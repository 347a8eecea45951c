/*
 * Builds the about box from dialog resource 100 and translates it. It then fills in the icon and
 * the version line, fits the window to its sizer and centres it.
 */
#include "CAboutDlg.h"

#include "app/CommandImages.h"
#include "platform/NumberFormat.h"
#include "platform/wx/WxText.h"
#include "resources/Resources.h"
#include "support/wx/ccTranslate.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace {
constexpr int kVersionLine = 1025;
constexpr int kIcon = 128;
} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, const std::string& version)
{
    LoadProgramResources();
    // Program resources are loaded first so that resource 100 can be found.
    wxXmlResource::Get()->LoadDialog(this, parent, "100");
    ccTranslateDialog(this);
    if (auto* icon = dynamic_cast<wxStaticBitmap*>(FindWindow(kIcon)))
        icon->SetBitmap(ProgramBitmap(48));
    if (auto* line = dynamic_cast<wxStaticText*>(FindWindow(kVersionLine)))
        line->SetLabel(ToWx(platform::FormatText("Version: %s", version.c_str())));
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}
