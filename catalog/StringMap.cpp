#include "catalog/StringMap.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool CodeLess(const StringMap::value_type& entry, std::string_view code)
{
    return entry.first < code;
}

} // namespace

StringMap::StringMap(std::initializer_list<value_type> entries)
{
    m_entries.reserve(entries.size());
    for (const value_type& entry : entries) {
        const auto at = LowerBound(entry.first);
        if (at == end() || at->first != entry.first)
            m_entries.insert(at, entry);
    }
}

StringMap::iterator StringMap::LowerBound(std::string_view code)
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), code, CodeLess);
}

StringMap::const_iterator StringMap::LowerBound(std::string_view code) const
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), code, CodeLess);
}

StringMap::iterator StringMap::find(std::string_view code)
{
    const auto at = LowerBound(code);
    return at != end() && at->first == code ? at : end();
}

StringMap::const_iterator StringMap::find(std::string_view code) const
{
    const auto at = LowerBound(code);
    return at != end() && at->first == code ? at : end();
}

const std::string& StringMap::at(std::string_view code) const
{
    const auto found = find(code);
    if (found == end())
        throw std::out_of_range("no text in that language");
    return found->second;
}

std::string& StringMap::operator[](std::string_view code)
{
    auto at = LowerBound(code);
    if (at == end() || at->first != code)
        at = m_entries.emplace(at, std::string(code), std::string());
    return at->second;
}

void StringMap::insert_or_assign(std::string code, std::string text)
{
    if (m_entries.empty() || m_entries.back().first < code) {
        m_entries.emplace_back(std::move(code), std::move(text));
        return;
    }
    const auto at = LowerBound(code);
    if (at != end() && at->first == code)
        at->second = std::move(text);
    else
        m_entries.emplace(at, std::move(code), std::move(text));
}
