// The mail settings file: the password only ever stored protected, files
// only the user can read, older plain passwords taken over, the port.

#include "FileText.h"
#include "TempFolder.h"

#include "net/MailSettings.h"
#include "net/SmtpClient.h"
#include "support/PrivateProfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testing_support::FileText;
using testing_support::TempFolder;

namespace {

// Returns only the permission bits of the file's mode, such as 0600 for owner read and write; a
// failing stat is reported as a test failure.
mode_t Permissions(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// Each test gets its own folder, settings path and key file path. path and protection are
// initialised after folder, whose declaration comes first.
class MailSettingsTest : public testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder / "ms.q7v";
    const PasswordProtection protection{folder / "mail.key"};
};

TEST_F(MailSettingsTest, ThePasswordIsStoredOnlyProtectedInPrivateFiles)
{
    MailSettings settings;
    settings.server = "mail.example.com";
    settings.user = "planer";
    // Contains a non-ASCII byte and the characters ; = and " that a profile line could misread, so
    // the round trip covers them.
    settings.password = "Gehe\xEFm;=\"x";
    settings.sender = "planer@example.com";
    settings.port = 587;
    ASSERT_TRUE(settings.Save(path, protection));

    const std::string text = FileText(path);
    // The file holds only the enc1: form; no part of the password appears in the text.
    EXPECT_NE(text.find("Pwd=enc1:"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gehe"), std::string::npos) << text;
    // Both the settings file and the key file are readable and writable by the owner only.
    EXPECT_EQ(Permissions(path), 0600u);
    EXPECT_EQ(Permissions(folder / "mail.key"), 0600u);

    const MailSettings read = MailSettings::Load(path, protection);
    EXPECT_TRUE(read.passwordReadable);
    EXPECT_EQ(read.password, settings.password);
    EXPECT_EQ(read.server, settings.server);
    EXPECT_EQ(read.user, settings.user);
    EXPECT_EQ(read.sender, settings.sender);
    EXPECT_EQ(read.port, 587);
}

TEST_F(MailSettingsTest, APlainPasswordIsReadAndStoredProtectedAtOnce)
{
    // An older file with the password in plain text.
    ASSERT_TRUE(PrivateProfile(path).WriteString("Settings", "Pwd", "alt"));
    EXPECT_EQ(MailSettings::Load(path, protection).password, "alt");
    // Loading rewrites the file at once: the plain password is gone and the file is private. A
    // second load still recovers the password from the protected form.
    EXPECT_EQ(FileText(path).find("alt"), std::string::npos);
    EXPECT_EQ(Permissions(path), 0600u);
    EXPECT_EQ(MailSettings::Load(path, protection).password, "alt");
}

// A file protected under another key (another account, a lost key file)
// gives no password, and the sending fails as a login would, before any
// connection.
TEST_F(MailSettingsTest, APasswordUnderAnotherKeyCannotBeUsed)
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.user = "planer";
    settings.password = "secret";
    ASSERT_TRUE(settings.Save(path, protection));

    const MailSettings read = MailSettings::Load(path, PasswordProtection(folder / "other.key"));
    EXPECT_FALSE(read.passwordReadable);
    EXPECT_TRUE(read.password.empty());
    MailMessage message;
    message.recipients = {"a@example.com"};
    // An unreadable password makes the send fail as ConnectFailed, the same outcome as a refused
    // login.
    EXPECT_EQ(SmtpClient(read).Send(message), MailOutcome::ConnectFailed);
}

TEST_F(MailSettingsTest, ThePortDefaultsTo25)
{
    const struct {
        const char* stored;  // null: no key
        int port;
    } cases[] = {{nullptr, 25}, {"2525", 2525}, {"0", 25}, {"70000", 25}, {"-1", 25}, {"x", 25}};
    for (const auto& c : cases) {
        // Removed first so each case starts from a file holding only its own Port key.
        std::filesystem::remove(path);
        if (c.stored) {
            ASSERT_TRUE(PrivateProfile(path).WriteString("Settings", "Port", c.stored));
        }
        EXPECT_EQ(MailSettings::Load(path, protection).port, c.port) << (c.stored ? c.stored : "missing");
    }
}

} // namespace
