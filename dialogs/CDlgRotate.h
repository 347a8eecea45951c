#pragma once
// The angle of a rotation (dialog resource 319): left or right by 90, 180 or
// 270 degrees or by a typed angle. Typing into the angle field chooses the
// typed angle. After wxID_OK m_dAngle holds the signed step in degrees
// (negative for left); the caller adds it to the items' angles.

#include <string>
#include <string_view>
#include <wx/dialog.h>

class wxTextCtrl;

class CDlgRotate : public wxDialog {
public:
    explicit CDlgRotate(wxWindow* parent);

    int m_nDirection = 0;   // 0 left, 1 right
    int m_nAngleChoice = 0; // 0 90 degrees, 1 180, 2 270, 3 the typed angle
    double m_dAngle = 0.0;
    std::string m_strFreeAngle;

    // The signed step: the chosen angle (a typed one read as the user's
    // number; no number gives 0), negated for left (direction 0).
    static double RotateResult(int direction, int angleChoice, std::string_view freeAngle);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnChangeAngle(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxTextCtrl* m_freeAngle = nullptr;
};
