/*
 * Reads and appends the switched-off order numbers in one INI section under consecutive numeric
 * keys, with each scan starting again at key 0.
 */
#include "view/WarningsStore.h"

#include "platform/DataFolders.h"
#include "support/ccText.h"

namespace {

constexpr const char* kSection = "Disabled";
constexpr const char* kFileName = "BrenvikCADWarnDisabled.ini";

} // namespace

WarningsStore::WarningsStore() : WarningsStore(DefaultPath()) {}

WarningsStore::WarningsStore(const std::string& path) { m_ini.SetFileName(path); }

std::string WarningsStore::DefaultPath()
{
    const std::string folder = GetUserAppDataPath("BrenvikCAD");
    // With no folder the path stays empty rather than becoming a bare file name.
    return folder.empty() ? std::string() : platform::JoinPath(folder, kFileName);
}

int32_t WarningsStore::Scan(const std::string& orderNumber, bool& found)
{
    found = false;
    int32_t index = 0;
    for (;; ++index) {
        const std::string value = m_ini.GetString(kSection, ccLongToString(index), "");
        // The first empty value ends the walk: with keys 0 and 1 set, the scan returns 2.
        if (value.empty())
            return index;
        // A match does not stop the walk, so the returned index is still the first free key.
        found = found || value == orderNumber;
    }
}

bool WarningsStore::IsDisabled(const std::string& orderNumber)
{
    bool found = false;
    Scan(orderNumber, found);
    return found;
}

bool WarningsStore::Disable(const std::string& orderNumber)
{
    bool found = false;
    const int32_t free = Scan(orderNumber, found);
    // `found` is not consulted, so a number already listed is written again under the free key.
    return m_ini.WriteString(kSection, ccLongToString(free), orderNumber);
}
