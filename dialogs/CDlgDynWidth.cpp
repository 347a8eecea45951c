/*
 * Edits a length as text. Every change of the field copies it into m_strLength, with ',' turned
 * into '.'. OK is enabled only while ValidateLength accepts that text against
 * m_dMinimum..m_dMaximum. OnInitDialog fills the limits label and sets the initial length, which
 * runs the same check.
 */
#include "CDlgDynWidth.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/NumberFormat.h"
#include "platform/wx/WxText.h"
#include "support/UserNumber.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDlgDynWidth::CDlgDynWidth(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_DYN_WIDTH);
    ccTranslateDialog(this);
    m_length = DialogControl<wxTextCtrl>(this, IDC_DYNWIDTH_LENGTH);
    Bind(wxEVT_INIT_DIALOG, &CDlgDynWidth::OnInitDialog, this);
    m_length->Bind(wxEVT_TEXT, &CDlgDynWidth::OnChangeLength, this);
}

CDlgDynWidth::LengthCheck CDlgDynWidth::ValidateLength(std::string_view text, double minimum, double maximum)
{
    const double value = ParseUserNumber(text);
    // Both limits are included, but 0 never passes: with minimum 0 and maximum 2000, "0" fails,
    // "2000" passes and "2500" fails.
    return {value > 0.0 && minimum <= value && value <= maximum, DecimalCommaToPoint(text)};
}

bool CDlgDynWidth::TransferDataToWindow()
{
    SetFieldText(m_length, m_strLength);
    return true;
}

bool CDlgDynWidth::TransferDataFromWindow()
{
    m_strLength = DecimalCommaToPoint(GetFieldText(m_length));
    return true;
}

void CDlgDynWidth::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    SetTitle(ToWx(ccGetLngText("DLG_DYNWIDTH_TITLE")));
    // Disabled first, so an out-of-range initial length cannot be confirmed until a valid one is
    // typed.
    FindWindow(wxID_OK)->Enable(false);
    auto* limits = DialogControl<wxStaticText>(this, IDC_DYNWIDTH_MINMAX);
    wxString text = limits->GetLabel();
    // The limits show with no decimals, so a minimum of 99.6 reads as 100.
    text.Replace("[min]", ToWx(FormatDouble("%.0lf", m_dMinimum)));
    text.Replace("[max]", ToWx(FormatDouble("%.0lf", m_dMaximum)));
    limits->SetLabel(text);
    // SetValue (not ChangeValue): the change handler runs and enables OK for
    // a valid initial length.
    m_length->SetValue(ToWx(FormatDouble("%.0lf", m_dInitialLength)));
}

void CDlgDynWidth::OnChangeLength(wxCommandEvent&)
{
    // Keeps m_strLength current on every change, so after OK it already holds the last typed text.
    TransferDataFromWindow();
    FindWindow(wxID_OK)->Enable(ValidateLength(m_strLength, m_dMinimum, m_dMaximum).valid);
}
