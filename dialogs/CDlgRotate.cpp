/*
 * Keeps the direction, angle choice and typed angle in members, exchanged with two radio groups
 * and the text field. Typing in the field reads every control, switches the choice to the typed
 * angle and writes the controls back. OK reads the controls and turns them into a signed angle
 * through RotateResult.
 */
#include "CDlgRotate.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "dialogs/DialogExchange.h"
#include "support/UserNumber.h"
#include "support/wx/ccTranslate.h"

#include <wx/textctrl.h>

namespace {

constexpr int kDirectionRadios[] = {IDC_ROTATE_LEFT, IDC_ROTATE_RIGHT};
constexpr int kAngleRadios[] = {IDC_ROTATE_90, IDC_ROTATE_180, IDC_ROTATE_270, IDC_ROTATE_FREE};
constexpr double kFixedAngles[] = {90.0, 180.0, 270.0};
constexpr int kFreeAngle = 3;

} // namespace

CDlgRotate::CDlgRotate(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_ROTATE);
    ccTranslateDialog(this);
    m_freeAngle = DialogControl<wxTextCtrl>(this, IDC_ROTATE_FREE_ANGLE);
    Bind(wxEVT_INIT_DIALOG, &CDlgRotate::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CDlgRotate::OnOK, this, wxID_OK);
    m_freeAngle->Bind(wxEVT_TEXT, &CDlgRotate::OnChangeAngle, this);
}

// For example, direction 0 with choice 1 gives -180, and direction 1 with choice 3 gives the typed
// number. A choice outside 0..3, such as -1, gives 0.
double CDlgRotate::RotateResult(int direction, int angleChoice, std::string_view freeAngle)
{
    double angle = 0.0;
    if (angleChoice >= 0 && angleChoice < kFreeAngle)
        angle = kFixedAngles[angleChoice];
    else if (angleChoice == kFreeAngle)
        angle = ParseUserNumber(freeAngle);
    return direction == 0 ? -angle : angle;
}

bool CDlgRotate::TransferDataToWindow()
{
    SetRadioGroup(this, kDirectionRadios, m_nDirection);
    SetRadioGroup(this, kAngleRadios, m_nAngleChoice);
    // The field's change handler calls this function: the unchanged field
    // stays as it is.
    SetFieldText(m_freeAngle, m_strFreeAngle);
    return true;
}

bool CDlgRotate::TransferDataFromWindow()
{
    m_nDirection = GetRadioGroup(this, kDirectionRadios);
    m_nAngleChoice = GetRadioGroup(this, kAngleRadios);
    m_strFreeAngle = GetFieldText(m_freeAngle);
    return true;
}

void CDlgRotate::OnInitDialog(wxInitDialogEvent&) { TransferDataToWindow(); }

void CDlgRotate::OnChangeAngle(wxCommandEvent&)
{
    TransferDataFromWindow();
    // Writing back with the choice set to 3 checks the typed-angle radio, while the other controls
    // keep what was just read.
    m_nAngleChoice = kFreeAngle;
    TransferDataToWindow();
}

void CDlgRotate::OnOK(wxCommandEvent&)
{
    // Reading first makes RotateResult see the controls' current state rather than the preset
    // members.
    TransferDataFromWindow();
    m_dAngle = RotateResult(m_nDirection, m_nAngleChoice, m_strFreeAngle);
    EndDialog(wxID_OK);
}
