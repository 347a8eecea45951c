#include "CDlgObjectWarning.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

CDlgObjectWarning::CDlgObjectWarning(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_OBJECT_WARNING);
    // The dialog's own face only: the controls keep their colours.
    SetBackgroundColour(wxColour(255, 96, 96));
    Bind(wxEVT_INIT_DIALOG, &CDlgObjectWarning::OnInitDialog, this);
}

bool CDlgObjectWarning::TransferDataToWindow()
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_WARNING_TEXT), m_strWarning);
    DialogControl<wxCheckBox>(this, IDC_WARNING_DISABLE)->SetValue(m_nDoNotShowAgain != 0);
    return true;
}

bool CDlgObjectWarning::TransferDataFromWindow()
{
    m_nDoNotShowAgain = DialogControl<wxCheckBox>(this, IDC_WARNING_DISABLE)->GetValue() ? 1 : 0;
    return true;
}

void CDlgObjectWarning::OnInitDialog(wxInitDialogEvent&)
{
    // No translation of the whole dialog: the title and the check box take
    // their texts from their keys, and OK keeps its plain text.
    TransferDataToWindow();
    SetTitle(ToWx(ccGetLngText("DLG_OBJECT_WARNING")));
    DialogControl<wxCheckBox>(this, IDC_WARNING_DISABLE)->SetLabel(ToWx(ccGetLngText("DLG_OBJECT_WARNING_DISABLE")));
}
