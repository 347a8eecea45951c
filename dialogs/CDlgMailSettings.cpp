/*
 * Moves a MailSettings between five text fields and m_settings. EditMailSettings loads the
 * settings file with a PasswordProtection built from the default key file, then shows the dialog.
 * On OK it saves with the same path and protection; any other result leaves the file as it was.
 */
#include "CDlgMailSettings.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/textctrl.h>

CDlgMailSettings::CDlgMailSettings(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_MAIL_SETTINGS);
    ccTranslateDialog(this);
}

bool CDlgMailSettings::TransferDataToWindow()
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SERVER), m_settings.server);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_PORT), std::to_string(m_settings.port));
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_USER), m_settings.user);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_PASSWORD), m_settings.password);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SENDER), m_settings.sender);
    return true;
}

bool CDlgMailSettings::TransferDataFromWindow()
{
    m_settings.server = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SERVER));
    // The parsed port passes through PortOrDefault before it is stored; the dialog never rejects a
    // port text.
    m_settings.port =
        MailSettings::PortOrDefault(platform::ParseInt(GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_PORT))));
    m_settings.user = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_USER));
    m_settings.password = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_PASSWORD));
    m_settings.sender = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_MAIL_SENDER));
    return true;
}

void EditMailSettings(wxWindow* parent)
{
    const std::string path = MailSettings::DefaultPath();
    // One protection object serves both load and save, so the password is written with the key it
    // was read with.
    const PasswordProtection protection(PasswordProtection::DefaultKeyFile());
    CDlgMailSettings dialog(parent);
    dialog.m_settings = MailSettings::Load(path, protection);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A failed save only shows a message; the edited settings are not kept anywhere else.
    if (!dialog.m_settings.Save(path, protection))
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_MAILSETTINGS_SAVE_FAILED"), platform::UiButtons::Ok,
                                  platform::UiIcon::Error);
}
