#pragma once
// The about box (dialog resource 100): icon, product name, the version line
// "Version: <version>" (control 1025) and a line about the program.

#include <string>
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    CAboutDlg(wxWindow* parent, const std::string& version);
};
