/*
 * Turns a relative asset name into a path under a folder, or an empty string when the name is
 * refused. Each component is matched against the existing entries, exactly or ignoring ASCII case.
 * A result that exists must lie inside the folder once links are resolved.
 */
#include "AssetPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` named `component`, exact first, then by ASCII case;
// `component` itself when there is none.
std::string MatchComponent(const fs::path& folder, const std::string& component)
{
    std::error_code error;
    // The exact name is tried first, so a directory is scanned only when that name is missing. An
    // iteration error ends the scan and keeps the component as given. With an entry "Symbols", the
    // component "symbols" gives "Symbols".
    if (fs::exists(folder / component, error))
        return component;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (EqualIgnoringAsciiCase(candidate, component))
            return candidate;
    }
    return component;
}

bool IsInside(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    if (error)
        return false;
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    // Every component of the folder must lead the path's components: "/a/b" is inside "/a", while
    // "/ab" is not.
    const auto mismatch = std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end());
    return mismatch.first == realFolder.end();
}

} // namespace

bool IsConfinedAssetName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    std::size_t start = 0;
    // The bound includes name.size(), so a trailing separator still yields one empty last
    // component. "a/../b" is refused, while "a/..b" passes.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string ResolveAssetPath(const std::string& folder, const std::string& name)
{
    if (!IsConfinedAssetName(name))
        return std::string();
    fs::path resolved = folder;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string component = name.substr(start, end - start);
        // Empty and "." components are dropped, so "a//./b" resolves to folder/a/b.
        if (!component.empty() && component != ".")
            resolved /= MatchComponent(resolved, component);
        start = end + 1;
    }
    std::error_code error;
    // A missing path is returned as built; only an existing one is checked for leading out of the
    // folder through links.
    if (fs::exists(resolved, error) && !IsInside(resolved, folder))
        return std::string();
    return resolved.string();
}

} // namespace platform
