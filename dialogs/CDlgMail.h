#pragma once
// The inquiry mail (dialog resource 349): receivers (";"-separated),
// subject and message, with the parts list and the connection list
// attached. The caller sets the project name and both file paths first.

#include "dialogs/CMailDialog.h"

#include <string>

class CDlgMail : public CMailDialog {
public:
    explicit CDlgMail(wxWindow* parent);

    std::string m_strAttachment1;
    std::string m_strAttachment2;
    std::string m_strProjectName;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    MailMessage Compose() override;
};
