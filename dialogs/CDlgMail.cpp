/*
 * Fills the inquiry mail's message from a language text and its subject from another, with
 * m_strProjectName substituted, so the name must be set before the dialog initialises. Compose
 * builds the Inquiry from the receivers, subject and message fields and both attachment paths.
 */
#include "CDlgMail.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "support/ccLanguage.h"

#include <wx/textctrl.h>

CDlgMail::CDlgMail(wxWindow* parent) : CMailDialog(parent, IDD_MAIL)
{
    Bind(wxEVT_INIT_DIALOG, &CDlgMail::OnInitDialog, this);
}

void CDlgMail::OnInitDialog(wxInitDialogEvent&)
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_MESSAGE), ccGetLngText("LID_MAIL_QUERY_BODY"));
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SUBJECT),
                 SubstituteName(ccGetLngText("LID_MAIL_QUERY_SUBJECT"), m_strProjectName));
}

MailMessage CDlgMail::Compose()
{
    return MailMessage::Inquiry({}, GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_RECEIVERS)),
                                FieldText(IDC_MAIL_SUBJECT), FieldText(IDC_MAIL_MESSAGE),
                                {m_strAttachment1, m_strAttachment2});
}
