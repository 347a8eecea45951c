// Writes mail settings files as the program leaves them, as seeds for the
// mail fuzzer:
//   mail_seeds <folder>
// The password is protected under a key of this run only, so the fuzzer
// reads it as a file from another account does: present, but not readable.
#include "TempFolder.h"

#include "net/MailSettings.h"
#include "support/PrivateProfile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mail_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const testing_support::TempFolder keyFolder;
    const PasswordProtection protection(keyFolder / "mail.key");
    MailSettings settings;
    settings.server = "smtp.example.com";
    settings.user = "planer@example.com";
    settings.password = "Geheim-2024";
    settings.sender = "Planungsb\xFCro S\xFC" "d <planer@example.com>";
    settings.port = 587;
    settings.caFile = "/etc/ssl/certs/example-ca.pem";
    // An older file keeps its password in plain text until it is read once.
    const bool written = MailSettings().Save(folder + "/unconfigured.q7v", protection) &&
                         settings.Save(folder + "/ms.q7v", protection) &&
                         settings.Save(folder + "/plain-password.q7v", protection) &&
                         PrivateProfile(folder + "/plain-password.q7v").WriteString("Settings", "Pwd", "Geheim-2024");
    return written ? 0 : 1;
}
