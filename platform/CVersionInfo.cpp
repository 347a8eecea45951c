#include "CVersionInfo.h"

#include "platform/CodePage.h"
#include "platform/ElfSection.h"
#include "platform/NumberFormat.h"

#include <algorithm>

namespace {

constexpr std::string_view kSectionName = ".bvk_verinfo";

// Query paths match without regard to ASCII case, as the Windows version
// API matches them ("040704B0" finds "040704b0").
bool SameKey(std::string_view a, std::string_view b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

void CVersionInfo::Load(const std::string& file)
{
    m_values.clear();
    const std::string path = file.empty() ? std::string("/proc/self/exe") : file;
    if (const auto section = platform::ReadElfSection(path, kSectionName))
        ReadPairs(*section);
}

void CVersionInfo::LoadFromImage(std::string_view fileBytes)
{
    m_values.clear();
    if (const auto section = platform::FindElfSection(fileBytes, kSectionName))
        ReadPairs(*section);
}

void CVersionInfo::ReadPairs(std::string_view section)
{
    // Pairs of NUL-terminated strings. Empty strings where a query path is
    // expected are padding (the linker may align or the generator may end
    // the block with an extra NUL); an unterminated tail is ignored.
    std::string_view rest = section;
    auto next = [&rest](std::string_view& out) {
        const auto end = rest.find('\0');
        if (end == std::string_view::npos)
            return false;
        out = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view key, value;
    while (next(key)) {
        if (key.empty())
            continue;
        if (!next(value))
            break;
        m_values.emplace_back(std::string(key), platform::Utf8ToCp1252(value));
    }
}

const std::string* CVersionInfo::FindValue(const std::string& block, const char* name) const
{
    const std::string path = "\\StringFileInfo\\" + block + "\\" + name;
    for (const auto& [key, value] : m_values)
        if (SameKey(key, path))
            return &value;
    return nullptr;
}

std::string CVersionInfo::GetProductVersion(const std::string& block, const std::string& format, bool dotted,
                                            bool withComments) const
{
    std::string version = "unknown";
    if (const std::string* product = FindValue(block, "ProductVersion"))
        version = *product;
    if (dotted) {
        std::replace(version.begin(), version.end(), ',', '.');
        std::erase(version, ' ');
    }
    std::string result = platform::FormatText(format.c_str(), version.c_str());
    if (withComments) {
        if (const std::string* comments = FindValue(block, "Comments"))
            result += " - " + *comments;
    }
    return result;
}
