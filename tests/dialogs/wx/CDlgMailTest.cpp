// The mail dialogs in use: a failure leaves the dialog open with what the
// user typed; a mail that a local server takes ends it. Sending runs behind
// the progress window while the event loop goes on.

#include "dialogs/CDlgMail.h"
#include "dialogs/CDlgSupportMail.h"

#include "dialogs/DialogIds.h"
#include "net/MailSettings.h"
#include "platform/SafeFileWriter.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"
#include "ScriptedUi.h"
#include "TemporaryHome.h"
#include "tests/net/SmtpServer.h"

#include <gmock/gmock.h>
#include <wx/textctrl.h>

namespace {

class CDlgMailTest : public dialog_tests::LanguageFixture {
protected:
    static wxTextCtrl* Field(wxWindow* dialog, int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }

    // The account of a local server without login.
    static void UseServer(const testing_support::SmtpServer& server)
    {
        MailSettings settings;
        settings.server = "127.0.0.1";
        settings.port = server.Port();
        settings.sender = "planer@example.com";
        ASSERT_TRUE(settings.Save(MailSettings::DefaultPath(), PasswordProtection(PasswordProtection::DefaultKeyFile())));
    }

    testing_support::TemporaryHome m_home;
    testing_support::ScriptedUi m_ui;
};

TEST_F(CDlgMailTest, AFailureKeepsTheInputAndASentMailEndsTheDialog)
{
    // The server listens on a port of its own, read through Port(), and records each event it sees
    // so the test can inspect the mail afterwards.
    const testing_support::SmtpServer server;
    // Both lists are written into the temporary home. The bytes checked in the attachments after
    // the run come from these two writes.
    const std::string parts = m_home.Path() + "/Halle 3 - Parts.csv";
    const std::string connections = m_home.Path() + "/Halle 3 - Connections.csv";
    ASSERT_TRUE(platform::WriteFileSafely(parts, "1;1\r\n"));
    ASSERT_TRUE(platform::WriteFileSafely(connections, "1;0\r\n"));
    CDlgMail dialog(nullptr);
    dialog.m_strProjectName = "Halle 3";
    dialog.m_strAttachment1 = parts;
    dialog.m_strAttachment2 = connections;
    // The lambda runs while the dialog is modal. The first OK fails because no account exists yet.
    // The second OK succeeds because UseServer has written one in between.
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_EQ(Field(&dialog, IDC_MAIL_SUBJECT)->GetValue(), "Anfrage zum Projekt Halle 3");
        Field(&dialog, IDC_MAIL_RECEIVERS)->ChangeValue("a@example.com; b@example.com");
        Field(&dialog, IDC_MAIL_MESSAGE)->ChangeValue(wxString::FromUTF8("Grüße"));
        dialog_tests::ClickButton(&dialog, wxID_OK);  // no account yet
        // The missing account gives the only message of the run. The count checked after the run
        // shows that the sent mail adds none.
        ASSERT_EQ(m_ui.Messages().size(), 1u);
        EXPECT_EQ(m_ui.Messages()[0].text, "Bitte geben Sie zuerst die E-Mail-Einstellungen ein (SMTP-Server).");
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Field(&dialog, IDC_MAIL_RECEIVERS)->GetValue(), "a@example.com; b@example.com");

        // The settings are written while the dialog is still open. The second OK only succeeds if
        // the dialog reads them when OK is pressed.
        UseServer(server);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(m_ui.Messages().size(), 1u);
    const auto messages = server.Events("message");
    ASSERT_EQ(messages.size(), 1u);
    // The receiver field is split at the semicolon and the blank after it, giving two separate
    // recipients.
    EXPECT_THAT(messages[0]["rcpt_tos"].get<std::vector<std::string>>(),
                testing::ElementsAre("a@example.com", "b@example.com"));
    EXPECT_EQ(messages[0]["subject"], "Anfrage zum Projekt Halle 3");
    // The text as typed, then both lists, as the server decoded them (the
    // bytes in Base64).
    ASSERT_EQ(messages[0]["parts"].size(), 3u);
    EXPECT_EQ(messages[0]["parts"][0]["type"], "text/plain");
    EXPECT_EQ(messages[0]["parts"][0]["bytes"], "R3LDvMOfZQ==");  // "Grüße" in UTF-8
    EXPECT_EQ(messages[0]["parts"][1]["filename"], "Halle 3 - Parts.csv");
    EXPECT_EQ(messages[0]["parts"][1]["bytes"], "MTsxDQo=");      // "1;1\r\n"
    EXPECT_EQ(messages[0]["parts"][2]["filename"], "Halle 3 - Connections.csv");
    EXPECT_EQ(messages[0]["parts"][2]["bytes"], "MTswDQo=");      // "1;0\r\n"
}

TEST_F(CDlgMailTest, ARefusedSupportMailKeepsTheDialogOpen)
{
    // With "--refuse", setup and account work, and the failure comes from the server not taking
    // the message.
    const testing_support::SmtpServer server({"--refuse"});
    UseServer(server);
    CDlgSupportMail dialog(nullptr);
    dialog.m_strDocumentTitle = "Halle 3";
    dialog.m_strMailbox = "support@example.com";
    const int result = dialog_tests::RunModal(dialog, [&] {
        Field(&dialog, IDC_MAIL_MESSAGE)->ChangeValue("Absturz beim Drucken");
        dialog_tests::ClickButton(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Field(&dialog, IDC_MAIL_MESSAGE)->GetValue(), "Absturz beim Drucken");
    });
    // The refusal never ends the dialog with OK, so the run's result is Cancel.
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, "Der Mailserver hat die Nachricht nicht angenommen.");
    // The refusal is reported as an error, not as a plain note.
    EXPECT_EQ(m_ui.Messages()[0].icon, platform::UiIcon::Error);
}

} // namespace
