/*
 * Reads and writes the SMTP settings as values of one INI section through PrivateProfile, with the
 * file opened for the user only; the password passes through PasswordProtection both ways.
 */
#include "net/MailSettings.h"

#include "platform/DataFolders.h"
#include "support/PrivateProfile.h"

#include <optional>

namespace {

constexpr const char* kSection = "Settings";
constexpr std::size_t kValueBuffer = 2048;
constexpr mode_t kPrivate = 0600;

} // namespace

std::string MailSettings::DefaultPath()
{
    const std::string folder = GetUserAppDataPath("BrenvikCAD");
    return folder.empty() ? std::string() : platform::JoinPath(folder, "ms.q7v");
}

MailSettings MailSettings::Load(const std::string& path, const PasswordProtection& protection)
{
    const PrivateProfile file(path, kPrivate);
    // A missing key reads as an empty string.
    const auto get = [&](const char* key) { return file.GetString(kSection, key, "", kValueBuffer); };
    MailSettings settings;
    settings.server = get("Server");
    settings.user = get("User");
    settings.sender = get("Sender");
    settings.caFile = get("CAFile");
    // A stored port out of range, e.g. 0 or 70000, loads as 25.
    settings.port = PortOrDefault(file.GetInt(kSection, "Port", kDefaultPort));

    const std::string stored = get("Pwd");
    const std::optional<std::string> password = protection.Unprotect(stored);
    // A protected value that cannot be opened loads as an empty password with passwordReadable
    // false, which SmtpClient::Send treats as a failed connection when a user is set.
    settings.passwordReadable = password.has_value();
    settings.password = password.value_or(std::string());
    // A plain password does not stay in the file a moment longer than needed.
    if (!stored.empty() && !PasswordProtection::IsProtected(stored)) {
        // If protecting fails, the plain value stays.
        if (const auto sealed = protection.Protect(stored))
            file.WriteString(kSection, "Pwd", *sealed);
    }
    return settings;
}

bool MailSettings::Save(const std::string& path, const PasswordProtection& protection) const
{
    const std::optional<std::string> sealed = protection.Protect(password);
    if (!sealed)
        return false;
    const PrivateProfile file(path, kPrivate);
    // Writing stops at the first failure, leaving the earlier keys written.
    return file.WriteString(kSection, "Server", server) && file.WriteString(kSection, "User", user) &&
           file.WriteString(kSection, "Pwd", *sealed) && file.WriteString(kSection, "Sender", sender) &&
           file.WriteString(kSection, "Port", std::to_string(port)) && file.WriteString(kSection, "CAFile", caFile);
}
