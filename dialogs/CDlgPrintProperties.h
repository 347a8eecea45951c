#pragma once
// Page set-up (dialog resource 330): which sections of the printout print
// and the orientation of each. While the combined list is checked, the
// separate parts and connection lists' controls are disabled; they keep
// their values, which are still exchanged, so unchecking the combined list
// brings them back.

#include "document/PrintOptions.h"

#include <wx/dialog.h>

class CBrenvikCADDoc;

class CDlgPrintProperties : public wxDialog {
public:
    explicit CDlgPrintProperties(wxWindow* parent);

    PrintOptions m_Options;

    // Whether control `id` is enabled for the combined-list choice.
    static bool IsControlEnabled(int id, int printCombinedList);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCombinedList(wxCommandEvent& event);
    void UpdateControls();
};

// The print-properties command: the dialog on the document's choices; OK
// hands them back to the document. True when the user confirmed.
bool EditPrintProperties(wxWindow* parent, CBrenvikCADDoc& doc);
