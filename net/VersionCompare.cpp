#include "VersionCompare.h"

#include <algorithm>
#include <cstddef>

namespace net {

namespace {

bool IsDottedNumber(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// The next dotted part from `position` with leading zeros dropped, so that
// digit strings of any length compare as numbers: longer is larger, equal
// lengths compare as bytes.
std::string NextPart(const std::string& text, std::size_t& position)
{
    std::size_t end = text.find('.', position);
    if (end == std::string::npos)
        end = text.size();
    std::string part = text.substr(position, end - position);
    position = end < text.size() ? end + 1 : end;
    part.erase(0, part.find_first_not_of('0'));
    return part;
}

} // namespace

bool IsNewerVersion(const std::string& candidate, const std::string& current)
{
    if (!IsDottedNumber(candidate) || !IsDottedNumber(current))
        return candidate > current;
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < candidate.size() || b < current.size()) {
        const std::string left = NextPart(candidate, a);
        const std::string right = NextPart(current, b);
        if (left.size() != right.size())
            return left.size() > right.size();
        if (left != right)
            return left > right;
    }
    return false;
}

} // namespace net
