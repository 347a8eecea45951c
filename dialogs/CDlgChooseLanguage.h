#pragma once
// The choice of the program's language among the catalogue's languages
// (dialog resource 355). The caller presets m_strLanguage with the current
// language code; after wxID_OK it holds the chosen code. "SI" is never
// offered. Without any language to choose OK does nothing.

#include <string>
#include <wx/dialog.h>

class wxChoice;

class CDlgChooseLanguage : public wxDialog {
public:
    explicit CDlgChooseLanguage(wxWindow* parent);

    std::string m_strLanguage;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);

    wxChoice* m_list = nullptr;
};
