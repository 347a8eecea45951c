/*
 * Every change gathers entries into a vector or span. Assign sorts and deduplicates them when
 * needed, and Build copies them into one fresh block that then replaces the old one. Lookups
 * binary-search the sorted entries, copies rebuild, and moves hand the block over.
 */
#include "catalog/StringMap.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

bool CodeLess(const StringMap::Entry& a, const StringMap::Entry& b)
{
    return a.first < b.first;
}

} // namespace

void StringMap::BlockDeleter::operator()(std::byte* block) const
{
    ::operator delete(block);
}

StringMap::StringMap(std::initializer_list<Entry> entries)
{
    std::vector<Entry> list(entries);
    Assign(list, Repeated::FirstCounts);
}

StringMap::StringMap(const StringMap& other)
{
    // Rebuilding gives the copy its own block, because copied entries would still view the other
    // map's block.
    Build({other.begin(), other.end()});
}

StringMap::StringMap(StringMap&& other) noexcept : m_block(std::move(other.m_block)), m_size(other.m_size)
{
    // The source keeps a null block, so its begin and end are both null.
    other.m_size = 0;
}

StringMap& StringMap::operator=(const StringMap& other)
{
    if (this != &other)
        Build({other.begin(), other.end()});
    return *this;
}

StringMap& StringMap::operator=(StringMap&& other) noexcept
{
    m_block = std::move(other.m_block);
    m_size = other.m_size;
    other.m_size = 0;
    return *this;
}

void StringMap::clear()
{
    m_block.reset();
    m_size = 0;
}

StringMap::const_iterator StringMap::find(std::string_view code) const
{
    // The lower_bound needs entries sorted by code, which Build keeps; the probe's text is ignored
    // by CodeLess.
    const auto at = std::lower_bound(begin(), end(), Entry{code, {}}, CodeLess);
    return at != end() && at->first == code ? at : end();
}

std::string_view StringMap::at(std::string_view code) const
{
    const auto found = find(code);
    if (found == end())
        throw std::out_of_range("no text in that language");
    return found->second;
}

void StringMap::insert_or_assign(std::string_view code, std::string_view text)
{
    // The copied entries still view the current block, which Build keeps alive until it has copied
    // them; Assign lets the appended entry win.
    std::vector<Entry> entries(begin(), end());
    entries.push_back({code, text});
    Assign(entries, Repeated::LastCounts);
}

void StringMap::assign(std::span<Entry> entries)
{
    Assign(entries, Repeated::LastCounts);
}

void StringMap::Assign(std::span<Entry> entries, Repeated repeated)
{
    // Stored maps arrive in code order: they need no sorting (which would
    // take a buffer of its own).
    const auto notAscending = [](const Entry& a, const Entry& b) { return !(a.first < b.first); };
    // Strictly ascending input has no repeated code, so it is built directly; equal neighbours
    // fail the test and take the sort path.
    if (std::adjacent_find(entries.begin(), entries.end(), notAscending) == entries.end()) {
        Build(entries);
        return;
    }
    // The sort is stable, so repeated codes keep their input order. Example: DE=a, EN=b, DE=c
    // sorts to DE=a, DE=c, EN=b, and LastCounts keeps DE=c and EN=b.
    std::stable_sort(entries.begin(), entries.end(), CodeLess);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t runEnd = i + 1;
        while (runEnd < entries.size() && entries[runEnd].first == entries[i].first)
            ++runEnd;
        entries[kept++] = entries[repeated == Repeated::FirstCounts ? i : runEnd - 1];
        i = runEnd;
    }
    Build(entries.first(kept));
}

void StringMap::Build(std::span<const Entry> sorted)
{
    if (sorted.empty()) {
        clear();
        return;
    }
    // m_size holds only 32 bits.
    if (sorted.size() > UINT32_MAX)
        throw std::length_error("too many languages in one map");
    // The entry array comes first, then codes and texts back to back without terminators; DE=ab
    // and EN=c need 2*sizeof(Entry)+7 bytes.
    const std::size_t entryBytes = sorted.size() * sizeof(Entry);
    std::size_t bytes = entryBytes;
    for (const Entry& entry : sorted)
        bytes += entry.first.size() + entry.second.size();
    // The old block goes only after the new one is built: the entries may
    // view into it.
    std::unique_ptr<std::byte[], BlockDeleter> block(static_cast<std::byte*>(::operator new(bytes)));
    char* text = reinterpret_cast<char*>(block.get() + entryBytes);
    const auto copy = [&text](std::string_view from) {
        // An empty view may have a null data pointer, so it is not passed to memcpy.
        if (!from.empty())
            std::memcpy(text, from.data(), from.size());
        const std::string_view to(text, from.size());
        text += from.size();
        return to;
    };
    Entry* entries = reinterpret_cast<Entry*>(block.get());
    for (const Entry& entry : sorted) {
        const std::string_view code = copy(entry.first);
        new (entries++) Entry{code, copy(entry.second)};
    }
    m_block = std::move(block);
    m_size = static_cast<std::uint32_t>(sorted.size());
}

bool operator==(const StringMap& a, const StringMap& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const StringMap::Entry& x, const StringMap::Entry& y) {
        return x.first == y.first && x.second == y.second;
    });
}
