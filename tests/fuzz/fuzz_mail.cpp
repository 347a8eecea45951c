// The mail settings file and the texts a mail is made of come from outside
// (a file anyone may have edited, what the user typed, language files):
// reading any bytes as settings and building a mail of any texts must not
// crash, and no header line may hold a line break.

#include "net/MailMessage.h"
#include "net/MailSettings.h"
#include "platform/SafeFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// One private folder for the whole run.
const std::string& Folder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-mail-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = Folder() + "/ms.q7v";
    if (!platform::WriteFileSafely(path, bytes, 0600))
        return 0;
    const PasswordProtection protection(Folder() + "/mail.key");
    const MailSettings settings = MailSettings::Load(path, protection);
    protection.Unprotect(bytes);

    // The same bytes as every text of a mail.
    const std::string text(bytes);
    const MailMessage message = MailMessage::Inquiry(settings.sender, text, SubstituteName(text, text), text, {});
    for (const std::string& line : BuildHeaderLines(message, static_cast<std::time_t>(size)))
        if (line.find_first_of("\r\n") != std::string::npos)
            std::abort();
    BodyText(text);
    return 0;
}
