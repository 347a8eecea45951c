#pragma once
// The mail account (dialog resource 351): server, port, user, password
// (masked) and sender.

#include "net/MailSettings.h"

#include <wx/dialog.h>

class CDlgMailSettings : public wxDialog {
public:
    explicit CDlgMailSettings(wxWindow* parent);

    MailSettings m_settings;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
};

// Shows the account of the settings file; OK stores it (a failed save is
// reported).
void EditMailSettings(wxWindow* parent);
