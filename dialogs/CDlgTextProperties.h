#pragma once
// The properties of a free text (dialog resource 321): the text and its
// height, chosen from 39 sizes or typed. The caller presets m_strText and
// m_strSize and reads both after wxID_OK; the size text is taken as typed
// (the caller reads it as the user's number).

#include <span>
#include <string>
#include <wx/dialog.h>

class CDlgTextProperties : public wxDialog {
public:
    explicit CDlgTextProperties(wxWindow* parent);

    std::string m_strText;
    std::string m_strSize;

    // The sizes of the list, "6" to "1000", in list order.
    static std::span<const char* const> TextSizes();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
