#pragma once
// The length of a variable-length article (dialog resource 357). The caller
// presets the initial length and the limits in millimetres; OK is enabled
// only while the typed length is a number above 0 within the limits. After
// wxID_OK m_strLength holds the typed text with ',' replaced by '.', for the
// caller to convert.

#include <string>
#include <string_view>
#include <wx/dialog.h>

class wxTextCtrl;

class CDlgDynWidth : public wxDialog {
public:
    explicit CDlgDynWidth(wxWindow* parent);

    std::string m_strLength;
    double m_dInitialLength = 0.0;
    double m_dMinimum = 0.0;
    double m_dMaximum = 0.0;

    struct LengthCheck {
        bool valid = false;
        std::string text; // the typed text with ',' replaced by '.'
    };
    // Whether `text` is a length OK accepts: read as the user's number, above
    // 0 and within minimum..maximum (both included).
    static LengthCheck ValidateLength(std::string_view text, double minimum, double maximum);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnChangeLength(wxCommandEvent& event);

    wxTextCtrl* m_length = nullptr;
};
