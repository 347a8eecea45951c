/*
 * Presets the subject with the document title substituted into a language text, and presets the
 * message with another language text. Compose builds the support message from the mailbox, both
 * field texts and lines describing the system read at that moment. The base class sends what
 * Compose returns.
 */
#include "CDlgSupportMail.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "net/SystemInfo.h"
#include "support/ccLanguage.h"

#include <wx/textctrl.h>

CDlgSupportMail::CDlgSupportMail(wxWindow* parent) : CMailDialog(parent, IDD_SUPPORT_MAIL)
{
    Bind(wxEVT_INIT_DIALOG, &CDlgSupportMail::OnInitDialog, this);
}

void CDlgSupportMail::OnInitDialog(wxInitDialogEvent&)
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SUBJECT),
                 SubstituteName(ccGetLngText("LID_MAIL_SUPPORT_SUBJECT"), m_strDocumentTitle));
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_MESSAGE), ccGetLngText("LID_MAIL_SUPPORT_BODY"));
}

MailMessage CDlgSupportMail::Compose()
{
    // Both fields are read through FieldText, so each text carries the UTF-8 prefix; the system
    // lines are gathered only when the message is composed.
    return MailMessage::Support({}, m_strMailbox, FieldText(IDC_MAIL_SUBJECT), FieldText(IDC_MAIL_MESSAGE),
                                SystemInfoLines(SystemFacts::Read()));
}
