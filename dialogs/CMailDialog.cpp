/*
 * Base of the mail dialogs: a derived class composes the message, and OK loads the mail settings,
 * sets the sender and sends. When a server is set, sending runs on a worker thread behind a
 * progress window. A sent mail closes the dialog with wxID_OK; any other outcome that has a
 * message key shows that message and leaves the dialog open. The settings button edits the mail
 * settings.
 */
#include "CMailDialog.h"

#include "dialogs/CDlgMailSettings.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "net/SmtpClient.h"
#include "platform/CodePage.h"
#include "platform/IUi.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// The progress window has 100 steps, and the loop polls the worker every 50 ms.
constexpr int kProgressSteps = 100;
constexpr unsigned long kPollMilliseconds = 50;

// Sends on a worker thread while a progress window runs the event loop; its
// Cancel stops the transfer at the next progress call of curl.
MailOutcome SendWithProgress(wxWindow* parent, const SmtpClient& client, const MailMessage& message)
{
    // These are atomic because the worker writes them while this thread reads; outcome is not
    // atomic and is read only after join.
    std::atomic<bool> cancel{false}, done{false};
    std::atomic<uint64_t> sent{0}, total{0};
    MailOutcome outcome = MailOutcome::Cancelled;
    // The lambda captures locals by reference; the join below keeps them alive until the worker
    // ends.
    std::thread worker([&] {
        outcome = client.Send(message, [&](uint64_t bytes, uint64_t size) {
            sent = bytes;
            total = size;
            // Returning false asks the client to stop the transfer.
            return !cancel;
        });
        done = true;
    });
    wxProgressDialog progress(wxTheApp->GetAppDisplayName(), ToWx(ccGetLngText("LID_MAIL_SENDING")), kProgressSteps,
                              parent, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
    while (!done) {
        const uint64_t size = total;
        // A total of 0 (still unknown) pulses. Otherwise, for example, 3000 of 10000 bytes gives
        // step 30. The cap at 99 keeps the window below its maximum, where wxPD_AUTO_HIDE would
        // hide it before the worker finished.
        const bool goOn = size == 0 ? progress.Pulse()
                                    : progress.Update(static_cast<int>(std::min<uint64_t>(sent * kProgressSteps / size,
                                                                                          kProgressSteps - 1)));
        // Pulse and Update return false after the user cancels, and the flag reaches the worker at
        // its next progress call.
        if (!goOn)
            cancel = true;
        wxMilliSleep(kPollMilliseconds);
    }
    // The worker has set done, so join returns promptly and outcome is final.
    worker.join();
    return outcome;
}

} // namespace

CMailDialog::CMailDialog(wxWindow* parent, const char* resource)
{
    LoadDialogResource(this, parent, resource);
    ccTranslateDialog(this);
    Bind(wxEVT_BUTTON, &CMailDialog::OnSettings, this, IDC_MAIL_SETTINGS);
    Bind(wxEVT_BUTTON, &CMailDialog::OnOK, this, wxID_OK);
}

std::string CMailDialog::FieldText(int id)
{
    // The prefix marks the field's text as UTF-8.
    return std::string(platform::kUtf8TextPrefix) + DialogControl<wxTextCtrl>(this, id)->GetValue().utf8_string();
}

void CMailDialog::OnSettings(wxCommandEvent&)
{
    EditMailSettings(this);
}

void CMailDialog::OnOK(wxCommandEvent&)
{
    // Loaded on every OK, so changes made through the settings button apply to the next attempt.
    const MailSettings settings =
        MailSettings::Load(MailSettings::DefaultPath(), PasswordProtection(PasswordProtection::DefaultKeyFile()));
    MailMessage message = Compose();
    // The sender from the settings replaces whatever Compose put there.
    message.sender = settings.sender;
    const SmtpClient client(settings);
    // No server: nothing to wait for.
    const MailOutcome outcome = settings.server.empty() ? client.Send(message) : SendWithProgress(this, client, message);
    if (outcome == MailOutcome::Sent) {
        EndModal(wxID_OK);
        return;
    }
    // An outcome without a message key shows nothing; missing settings show a warning, and the
    // other outcomes show an error.
    if (const char* key = MailOutcomeMessageKey(outcome))
        platform::Ui().MessageBox(ccGetLngText(key), platform::UiButtons::Ok,
                                  outcome == MailOutcome::SettingsMissing ? platform::UiIcon::Warning
                                                                          : platform::UiIcon::Error);
}
