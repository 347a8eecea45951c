/*
 * Reads and writes a window's size as "<width>,<height>" in section Windows of the user INI file.
 * Loading goes through GetIniString, and saving through a PrivateProfile on the same path.
 */
#include "support/StoredWindowSize.h"

#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"
#include "support/ccText.h"

#include <cstdlib>
#include <vector>

namespace {
constexpr const char* kSection = "Windows";
}

std::optional<StoredWindowSize> LoadWindowSize(const std::string& key)
{
    std::vector<std::string> parts;
    ccSplitString(parts, GetIniString(kSection, key), ",");
    if (parts.size() != 2)
        return std::nullopt;
    // atoi gives 0 for a part without a leading number.
    return StoredWindowSize{std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())};
}

bool SaveWindowSize(const std::string& key, StoredWindowSize size)
{
    return PrivateProfile(GetUserIniPath())
        .WriteString(kSection, key, ccLongToString(size.width) + "," + ccLongToString(size.height));
}
