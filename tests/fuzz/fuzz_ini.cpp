// INI files come from outside: the installation settings anyone with the
// right may edit, and a user INI or profile that a crash, a full disk or an
// older version may have left damaged. Reading any bytes must not crash, and
// a value the program writes into such a file reads back as written.

#include "platform/SafeFileWriter.h"
#include "support/CINIFileEx.h"
#include "support/PrivateProfile.h"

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
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-ini-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

constexpr std::size_t kBuffer = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/profile.ini";
    if (!platform::WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    const PrivateProfile ini(path);
    for (const std::string& section : ini.GetSectionNames()) {
        ini.GetString(section, "File1", "", kBuffer);
        ini.GetInt(section, "Port", 21);
    }
    CINIFileEx cached;
    cached.SetFileName(path);
    cached.GetString("Settings", "Version", "");
    cached.GetInt("Settings", "Size", 0);

    const std::string drawing = "/home/planner/Netz S\xFC" "d.bv2";
    if (ini.WriteString("Recent File List", "File1", drawing) &&
        ini.GetString("Recent File List", "File1", "", kBuffer) != drawing)
        std::abort();
    if (ini.DeleteSection("Recent File List") && ini.GetString("Recent File List", "File1", "gone", kBuffer) != "gone")
        std::abort();
    return 0;
}
