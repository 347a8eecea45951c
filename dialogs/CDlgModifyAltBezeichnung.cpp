/*
 * Shows the three preset texts but reads back only the description. Whatever the order-number and
 * caption fields hold, m_strOrderNumber and m_strCaption keep their preset values.
 */
#include "CDlgModifyAltBezeichnung.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "support/wx/ccTranslate.h"

#include <wx/textctrl.h>

CDlgModifyAltBezeichnung::CDlgModifyAltBezeichnung(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_MODIFY_ALT_DESCRIPTION);
    ccTranslateDialog(this);
}

bool CDlgModifyAltBezeichnung::TransferDataToWindow()
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MODALTCAP_ALTERNATE), m_strAlternate);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MODALTCAP_ORDERNR), m_strOrderNumber);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MODALTCAP_CAPTION), m_strCaption);
    return true;
}

bool CDlgModifyAltBezeichnung::TransferDataFromWindow()
{
    m_strAlternate = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MODALTCAP_ALTERNATE));
    return true;
}
