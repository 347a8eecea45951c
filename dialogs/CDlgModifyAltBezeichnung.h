#pragma once
// The editor of one alternative description (dialog resource 339): the
// description, with the article's order number and caption shown read-only.
// The caller presets the three texts and reads the description after
// wxID_OK.

#include <string>

#include <wx/dialog.h>

class CDlgModifyAltBezeichnung : public wxDialog {
public:
    explicit CDlgModifyAltBezeichnung(wxWindow* parent);

    std::string m_strAlternate;
    std::string m_strOrderNumber;
    std::string m_strCaption;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
};
