/*
 * Edits three program options held in globals and the usage consent kept in the user INI file. The
 * constructor copies the globals into members after EnsureOptionsLoaded. OK writes the members
 * back to the globals, saves them and writes the consent. Cancel reloads the stored options before
 * closing. The consent box is shown only once the user has answered the start-up question.
 */
#include "CDlgOptionen.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "dialogs/DialogExchange.h"
#include "support/CINIFileEx.h"
#include "support/ProgramOptions.h"
#include "support/wx/ccTranslate.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>

namespace {

constexpr const char* kConfiguration = "Configuration";
constexpr const char* kSendUsage = "SendUsage";
// "SendUsage" before the user answered the start-up question.
constexpr int32_t kSendUsageUnanswered = 9;

constexpr int kPaletteTextRadios[] = {IDC_OPTIONS_SHORTNAME, IDC_OPTIONS_ORDERNR, IDC_OPTIONS_ALTERNATE};
constexpr int kDimensionUnitRadios[] = {IDC_OPTIONS_UNIT_MM, IDC_OPTIONS_UNIT_CM, IDC_OPTIONS_UNIT_INCH};

// A new handle on the user INI path per call; the dialog keeps none.
CINIFileEx UserIni()
{
    CINIFileEx ini;
    ini.SetFileName(GetUserIniPath());
    return ini;
}

} // namespace

CDlgOptionen::CDlgOptionen(wxWindow* parent)
{
    EnsureOptionsLoaded();
    m_nPaletteText = g_nPaletteText;
    m_nDimensionUnit = g_nDimensionUnit;
    m_bAutoOpenProperties = g_bAutoOpenProperties;

    LoadDialogResource(this, parent, IDD_OPTIONS);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgOptionen::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CDlgOptionen::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CDlgOptionen::OnCancel, this, wxID_CANCEL);
}

bool CDlgOptionen::TransferDataToWindow()
{
    SetRadioGroup(this, kPaletteTextRadios, m_nPaletteText);
    SetRadioGroup(this, kDimensionUnitRadios, m_nDimensionUnit);
    DialogControl<wxCheckBox>(this, IDC_OPTIONS_OPEN_AUTOMATIC)->SetValue(m_bAutoOpenProperties);
    return true;
}

bool CDlgOptionen::TransferDataFromWindow()
{
    m_nPaletteText = GetRadioGroup(this, kPaletteTextRadios);
    m_nDimensionUnit = GetRadioGroup(this, kDimensionUnitRadios);
    m_bAutoOpenProperties = DialogControl<wxCheckBox>(this, IDC_OPTIONS_OPEN_AUTOMATIC)->GetValue();
    return true;
}

void CDlgOptionen::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    // A missing key reads as unanswered, which hides the box and its group.
    const int32_t sendUsage = UserIni().GetInt(kConfiguration, kSendUsage, kSendUsageUnanswered);
    auto* usage = DialogControl<wxCheckBox>(this, IDC_OPTIONS_SENDUSAGE);
    if (sendUsage != kSendUsageUnanswered) {
        usage->SetValue(sendUsage != 0);
    } else {
        usage->Hide();
        DialogControl<wxStaticBox>(this, IDC_OPTIONS_SENDUSAGE_GROUP)->Hide();
    }
}

// Takes the fields first, so the globals get what is on screen.
void CDlgOptionen::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    EnsureOptionsLoaded();
    g_nPaletteText = m_nPaletteText;
    g_nDimensionUnit = m_nDimensionUnit;
    g_bAutoOpenProperties = m_bAutoOpenProperties;
    SaveOptions();
    // Also while the box is hidden: it is clear then, so an unanswered
    // question becomes "no".
    UserIni().WriteInt(kConfiguration, kSendUsage,
                       DialogControl<wxCheckBox>(this, IDC_OPTIONS_SENDUSAGE)->GetValue() ? 1 : 0);
    EndDialog(wxID_OK);
}

void CDlgOptionen::OnCancel(wxCommandEvent&)
{
    // Reads the stored options back into the globals; the edited members are dropped with the
    // dialog.
    LoadOptions();
    EndDialog(wxID_CANCEL);
}
