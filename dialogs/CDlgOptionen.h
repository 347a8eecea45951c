#pragma once
// The program options (dialog resource 353): the text of the catalogue
// entries, the unit of dimension lines, opening the properties of a newly
// placed object, and whether usage data may be sent. The dialog reads and
// stores the options itself (the globals of support/ProgramOptions.h and the
// user INI file); the caller only shows it.
//
// The usage choice is hidden until the user has answered the start-up
// question ("SendUsage" 9 or missing); OK then stores 0, so the question
// never comes again. Cancel reads the options from the file again.

#include <cstdint>
#include <wx/dialog.h>

class CDlgOptionen : public wxDialog {
public:
    explicit CDlgOptionen(wxWindow* parent);

    int32_t m_nPaletteText = 0;   // 0 short name, 1 order number, 2 alternative description
    int32_t m_nDimensionUnit = 0; // 0 mm, 1 cm, 2 inch
    bool m_bAutoOpenProperties = false;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
};
