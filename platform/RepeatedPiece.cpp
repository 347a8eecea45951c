/*
 * Keeps backend records in a short list that is searched linearly by exact box and mapping, and
 * drops the oldest record when the list is full.
 */
#include "RepeatedPiece.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kKeptRecords = 4;

} // namespace

RepeatedPiece& RepeatedPiece::operator=(const RepeatedPiece&)
{
    // Drops this piece's records instead of taking the source's, as the copy constructor does.
    m_entries.clear();
    return *this;
}

RepeatedPiece::Record* RepeatedPiece::Find(const Rect& box, const Mapping& mapping) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.box == box && e.mapping == mapping; });
    return it == m_entries.end() ? nullptr : it->record.get();
}

RepeatedPiece::Record& RepeatedPiece::Keep(const Rect& box, const Mapping& mapping, std::unique_ptr<Record> record)
{
    // With kKeptRecords at 4, keeping a fifth record drops the first one kept.
    if (m_entries.size() == kKeptRecords)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(Entry{box, mapping, std::move(record)});
    return *m_entries.back().record;
}

} // namespace platform
