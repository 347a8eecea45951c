/*
 * Turns a '|'-separated filter of description and pattern pairs into a file dialog wildcard:
 * trailing '|'s are dropped, the text is split at '|', each pattern list (odd index) gains
 * upper-case copies of its patterns, and the parts are joined again.
 */
#include "platform/FileFilter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

// Every separator yields a part, so "a;;b" gives "a", "", "b" and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// Only the patterns given are upper-cased, and a copy already present is not added again:
// "*.bv2;*.BV2" stays as it is.
std::string WithUpperCase(const std::string& patterns)
{
    std::vector<std::string> all = Split(patterns, ';');
    const std::size_t given = all.size();
    for (std::size_t i = 0; i < given; ++i) {
        std::string upper = all[i];
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (std::find(all.begin(), all.end(), upper) == all.end())
            all.push_back(upper);
    }
    std::string joined;
    for (const std::string& pattern : all)
        joined += (joined.empty() ? "" : ";") + pattern;
    return joined;
}

} // namespace

std::string FileDialogWildcard(std::string_view filter)
{
    // "Drawings (*.bv2)|*.bv2||" becomes "Drawings (*.bv2)|*.bv2", so no empty trailing parts
    // reach the split.
    while (filter.ends_with('|'))
        filter.remove_suffix(1);
    std::vector<std::string> parts = Split(filter, '|');
    // Every second part is a pattern list; a description without one is
    // left as it stands.
    for (std::size_t i = 1; i < parts.size(); i += 2)
        parts[i] = WithUpperCase(parts[i]);
    std::string wildcard;
    for (std::size_t i = 0; i < parts.size(); ++i)
        wildcard += (i == 0 ? "" : "|") + parts[i];
    return wildcard;
}

} // namespace platform
