// Mail through a real SMTP server on 127.0.0.1: the inquiry mail with its
// files over STARTTLS and a login, the support mail, a login that must not
// go out without TLS, and each failure with the outcome the user is shown.

#include "SmtpServer.h"
#include "TempFolder.h"

#include "net/SmtpClient.h"
#include "net/SystemInfo.h"
#include "platform/SafeFileWriter.h"
#include "support/CBase64Coder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing_support::SmtpServer;
using testing_support::TempFolder;

namespace {

// Decodes a Base64 string from the test server's JSON event into raw bytes.
std::string Decoded(const nlohmann::json& base64)
{
    CBase64Coder coder;
    coder.Decode(base64.get<std::string>().c_str());
    return std::string(reinterpret_cast<const char*>(coder.GetData()), coder.GetDataLength());
}

// A certificate for 127.0.0.1 made for this test run.
struct TestCertificate {
    TestCertificate()
    {
        CSubProcess openssl;
        const bool ran = openssl.RunAndWait(
            "openssl",
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
             "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert},
            "");
        EXPECT_TRUE(ran && openssl.GetExitCode() == 0);
    }
    // Declared before cert and key, so the folder exists when their paths are built, and both are
    // set before the constructor body runs.
    TempFolder folder;
    const std::string cert = folder / "cert.pem";
    const std::string key = folder / "key.pem";
};

// Points at the test server with no user or password, so no login is attempted unless a test adds
// one.
MailSettings SettingsFor(const SmtpServer& server)
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = server.Port();
    settings.sender = "planer@example.com";
    return settings;
}

MailMessage Message()
{
    // One recipient and no attachments, for tests where only the outcome matters.
    return MailMessage::Inquiry("planer@example.com", "a@example.com", "Anfrage", "Text", {});
}

TEST(SmtpClient, TheInquiryMailArrivesWithBothListsOverTls)
{
    const TestCertificate certificate;
    // The server offers STARTTLS with this certificate and expects this account, the password
    // given here in UTF-8.
    const SmtpServer server({"--tls", certificate.cert, certificate.key, "--login", "planer", "Gehe\xC3\xAFm"});
    const TempFolder files;
    // CSV text with a non-ASCII byte, quotes and doubled quotes, so the attachment must arrive
    // byte for byte.
    const std::string parts = "Nr;Anzahl;Bestellnummer\r\n1;2;\"Rohr \xF8 110 \"\"DN\"\"\"\r\n";
    const std::string connections = "Von;Nach\r\n1;0;;\"\";\"\";\"\"\r\n";
    // File names with a comma and spaces, which must reach the server unchanged as attachment
    // names.
    const std::string partsPath = files / "Halle 3, Nord - Parts.csv";
    const std::string connectionsPath = files / "Halle 3, Nord - Connections.csv";
    ASSERT_TRUE(platform::WriteFileSafely(partsPath, parts));
    ASSERT_TRUE(platform::WriteFileSafely(connectionsPath, connections));

    MailSettings settings = SettingsFor(server);
    settings.user = "planer";
    settings.password = "Gehe\xEFm";  // a program text; UTF-8 on the wire
    settings.caFile = certificate.cert;
    const MailMessage message =
        MailMessage::Inquiry("planer@example.com", "a@example.com; b@example.com;", "Anfrage Halle 3 Stra\xDF" "e",
                             "Bitte um ein Angebot.\n", {partsPath, connectionsPath});
    // The progress callback returns true to go on, and the last count it sees must be above 0.
    uint64_t lastSent = 0;
    ASSERT_EQ(SmtpClient(settings).Send(message,
                                        [&](uint64_t sent, uint64_t) {
                                            lastSent = sent;
                                            return true;
                                        }),
              MailOutcome::Sent);
    EXPECT_GT(lastSent, 0u);

    // One login to check the account, one to send; both inside TLS.
    const auto logins = server.Events("auth");
    ASSERT_EQ(logins.size(), 2u);
    for (const auto& login : logins) {
        EXPECT_EQ(login["user"], "planer");
        EXPECT_TRUE(login["tls"]);
    }
    const auto messages = server.Events("message");
    ASSERT_EQ(messages.size(), 1u);
    const auto& mail = messages[0];
    EXPECT_TRUE(mail["tls"]);
    EXPECT_TRUE(mail["login"]);
    EXPECT_EQ(mail["mail_from"], "planer@example.com");
    EXPECT_THAT(mail["rcpt_tos"].get<std::vector<std::string>>(), ElementsAre("a@example.com", "b@example.com"));
    // The subject arrives decoded as UTF-8, with its single-byte character converted.
    EXPECT_EQ(mail["subject"], "Anfrage Halle 3 Stra\xC3\x9F" "e");
    const auto& bodyParts = mail["parts"];
    // The body comes first, its LF turned into CR LF, then the two files in the order given.
    ASSERT_EQ(bodyParts.size(), 3u);
    EXPECT_EQ(bodyParts[0]["type"], "text/plain");
    EXPECT_EQ(Decoded(bodyParts[0]["bytes"]), "Bitte um ein Angebot.\r\n");
    EXPECT_EQ(bodyParts[1]["filename"], "Halle 3, Nord - Parts.csv");
    EXPECT_EQ(Decoded(bodyParts[1]["bytes"]), parts);
    EXPECT_EQ(bodyParts[2]["filename"], "Halle 3, Nord - Connections.csv");
    EXPECT_EQ(Decoded(bodyParts[2]["bytes"]), connections);
}

// Without a user name a stored password is not used: no login at all.
TEST(SmtpClient, TheSupportMailEndsWithTheSystemLines)
{
    const SmtpServer server;
    MailSettings settings = SettingsFor(server);
    // A password with no user name.
    settings.password = "stored";
    const std::string lines = SystemInfoLines(SystemFacts::Read());
    ASSERT_EQ(SmtpClient(settings).Send(
                  MailMessage::Support("planer@example.com", "support@example.com", "Fehlerbericht", "", lines)),
              MailOutcome::Sent);
    EXPECT_THAT(server.Events("auth"), IsEmpty());
    const auto messages = server.Events("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0]["rcpt_tos"].get<std::vector<std::string>>(), ElementsAre("support@example.com"));
    ASSERT_EQ(messages[0]["parts"].size(), 1u);
    const std::string body = Decoded(messages[0]["parts"][0]["bytes"]);
    // The body is exactly the system lines read from this machine; the regex checks their shape.
    EXPECT_EQ(body, lines);
    EXPECT_THAT(body, testing::ContainsRegex("^\r\n\r\nOS: [0-9]+ - [0-9]+ - [0-9]+ - [^\r\n]* - [^\r\n]*\r\n"
                                             "Mem: [0-9]+ % -  [0-9]+ MB -  [0-9]+ MB\r\n"
                                             "HDD: [0-9]+ MB - [0-9]+ MB\r\n$"));
}

// The server would take the login in the clear; the client never offers it.
TEST(SmtpClient, ALoginNeverGoesOutWithoutTls)
{
    const SmtpServer server({"--login", "planer", "secret"});
    MailSettings settings = SettingsFor(server);
    settings.user = "planer";
    settings.password = "secret";
    // The send fails as ConnectFailed, with neither a login nor a message reaching the server.
    EXPECT_EQ(SmtpClient(settings).Send(Message()), MailOutcome::ConnectFailed);
    EXPECT_THAT(server.Events("auth"), IsEmpty());
    EXPECT_THAT(server.Events("message"), IsEmpty());
}

TEST(SmtpClient, EachFailureHasItsOutcome)
{
    const TestCertificate certificate;
    const SmtpServer tls({"--tls", certificate.cert, certificate.key, "--login", "planer", "secret"});
    const SmtpServer refusing({"--refuse"});
    // A port that was free a moment ago: nothing listens there.
    int closedPort = 0;
    {
        // The server in this block is destroyed at its end, leaving its port with no listener.
        const SmtpServer gone;
        closedPort = gone.Port();
    }
    // Each case changes one setting of a working TLS login and states the outcome and whether the
    // server saw a connection.
    struct Case {
        const char* name;
        std::function<void(MailSettings&)> change;
        const SmtpServer* server;
        MailOutcome outcome;
        bool connects;
    };
    // An empty server name is caught as SettingsMissing and a host containing a slash is refused,
    // both before connecting. A wrong password and an unverifiable certificate fail only after
    // connecting. The refusing server turns the mail down as Refused; the user is cleared for that
    // case so no login is needed without TLS.
    const std::vector<Case> cases = {
        {"no server", [](MailSettings& s) { s.server.clear(); }, &tls, MailOutcome::SettingsMissing, false},
        {"a host that is no plain name", [](MailSettings& s) { s.server = "127.0.0.1/x"; }, &tls,
         MailOutcome::ConnectFailed, false},
        {"wrong password", [](MailSettings& s) { s.password = "wrong"; }, &tls, MailOutcome::ConnectFailed, true},
        {"unknown certificate", [](MailSettings& s) { s.caFile.clear(); }, &tls, MailOutcome::ConnectFailed, true},
        {"nothing listens", [&](MailSettings& s) { s.port = closedPort; }, &tls, MailOutcome::ConnectFailed, false},
        {"recipient refused", [](MailSettings& s) { s.user.clear(); }, &refusing, MailOutcome::Refused, true},
    };
    for (const Case& c : cases) {
        MailSettings settings = SettingsFor(*c.server);
        settings.user = "planer";
        settings.password = "secret";
        settings.caFile = certificate.cert;
        c.change(settings);
        // Both servers serve several cases, so a connection is judged by the count growing during
        // this case.
        const std::size_t connectsBefore = c.server->Events("connect").size();
        EXPECT_EQ(SmtpClient(settings).Send(Message()), c.outcome) << c.name;
        EXPECT_EQ(c.server->Events("connect").size() > connectsBefore, c.connects) << c.name;
        // No case delivers a message.
        EXPECT_THAT(c.server->Events("message"), IsEmpty()) << c.name;
    }
    // No recipient left: nothing to send, no connection.
    MailSettings settings = SettingsFor(refusing);
    EXPECT_EQ(SmtpClient(settings).Send(MailMessage::Inquiry("", " ; ", "s", "b", {})), MailOutcome::Refused);
    // Each failure outcome maps to the key of the message the user is shown; Cancelled has no key.
    EXPECT_EQ(std::string(MailOutcomeMessageKey(MailOutcome::SettingsMissing)), "LI_MSG_MAILSETTINGS_MISSING");
    EXPECT_EQ(std::string(MailOutcomeMessageKey(MailOutcome::ConnectFailed)), "LID_MSG_SERVERCONNECT_FAILED");
    EXPECT_EQ(std::string(MailOutcomeMessageKey(MailOutcome::Refused)), "LID_MSG_MAIL_SEND_FAILED");
    EXPECT_EQ(MailOutcomeMessageKey(MailOutcome::Cancelled), nullptr);
}

TEST(SmtpClient, SendingCanBeCancelled)
{
    const SmtpServer server;
    // A progress callback that returns false cancels: the outcome is Cancelled and no message
    // arrives.
    EXPECT_EQ(SmtpClient(SettingsFor(server)).Send(Message(), [](uint64_t, uint64_t) { return false; }),
              MailOutcome::Cancelled);
    EXPECT_THAT(server.Events("message"), IsEmpty());
}

} // namespace
