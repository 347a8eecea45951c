#pragma once
// The support mail (dialog resource 352): subject and message to the
// support mailbox, with a few lines about the system added to the message.
// The caller sets the document title and the mailbox first.

#include "dialogs/CMailDialog.h"

#include <string>

class CDlgSupportMail : public CMailDialog {
public:
    explicit CDlgSupportMail(wxWindow* parent);

    std::string m_strDocumentTitle;
    std::string m_strMailbox;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    MailMessage Compose() override;
};
