#pragma once
// The warning of an article, shown when it is placed (dialog resource 356):
// the text read-only on a red dialog face, and OK. The caller presets
// m_strWarning and reads m_nDoNotShowAgain whatever the dialog returned;
// the "do not show again" check box stays hidden, so it remains 0.

#include <string>
#include <wx/dialog.h>

class CDlgObjectWarning : public wxDialog {
public:
    explicit CDlgObjectWarning(wxWindow* parent);

    std::string m_strWarning;
    int m_nDoNotShowAgain = 0;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
