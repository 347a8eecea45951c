#include "support/ccListBoxEntryIndex.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFirstBits = 6;
// Fewer noted pairs than this go in as they come.
constexpr std::size_t kSortFrom = 1024;
constexpr int kRegionBits = 8;
// Lookups that read all noted pairs before they are taken into the table.
constexpr std::size_t kScansBeforeTaking = 8;

} // namespace

std::size_t ccListBoxEntryIndex::Home(const void* data) const
{
    // Fibonacci hashing: the high bits of the product mix every bit of the
    // address, whose low bits are all alike for aligned objects.
    return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(data) * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
}

std::size_t ccListBoxEntryIndex::Probe(const void* data) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(data);
    while (m_slots[i].data && m_slots[i].data != data)
        i = (i + 1) & mask;
    return i;
}

ccListBoxEntry* ccListBoxEntryIndex::Find(const void* data) const
{
    if (!m_noted.empty()) {
        // The first few lookups after a fill (a pane selecting the rows of
        // one object) read the noted pairs, latest first: cheaper than
        // taking them all into the table, until they add up to as much.
        if (m_scanned < kScansBeforeTaking * m_noted.size()) {
            m_scanned += m_noted.size();
            for (auto pair = m_noted.rbegin(); pair != m_noted.rend(); ++pair) {
                if (pair->data == data)
                    return pair->node;
            }
            return FindInTable(data);
        }
        TakeNoted();
    }
    return FindInTable(data);
}

ccListBoxEntry* ccListBoxEntryIndex::FindInTable(const void* data) const
{
    if (!data)
        return m_nullNode;
    if (m_count == 0)
        return nullptr;
    return m_slots[Probe(data)].node;
}

std::size_t ccListBoxEntryIndex::Size() const
{
    TakeNoted();
    return m_count + (m_nullNode ? 1 : 0);
}

void ccListBoxEntryIndex::Set(const void* data, ccListBoxEntry* node) const
{
    if (!data) {
        m_nullNode = node;
        return;
    }
    Slot& slot = m_slots[Probe(data)];
    if (!slot.data) {
        slot.data = data;
        ++m_count;
    }
    slot.node = node;
}

void ccListBoxEntryIndex::Reserve(std::size_t count) const
{
    if (count * 2 <= m_slots.size())
        return;
    int bits = std::max(m_bits, kFirstBits);
    while ((std::size_t{1} << bits) < count * 2)
        ++bits;
    std::vector<Slot> old(std::size_t{1} << bits);
    old.swap(m_slots);
    m_bits = bits;
    m_count = 0;
    for (const Slot& slot : old) {
        if (slot.data)
            Set(slot.data, slot.node);
    }
}

void ccListBoxEntryIndex::TakeNoted() const
{
    if (m_noted.empty())
        return;
    Reserve(m_count + m_noted.size());
    if (m_noted.size() < kSortFrom) {
        for (const Slot& pair : m_noted)
            Set(pair.data, pair.node);
    } else {
        // A stable counting sort by the table region each pair goes to:
        // the pairs of one key keep their order, the last one wins.
        const int shift = std::max(m_bits - kRegionBits, 0);
        std::array<std::size_t, (1u << kRegionBits) + 1> start{};
        for (const Slot& pair : m_noted)
            ++start[(Home(pair.data) >> shift) + 1];
        for (std::size_t r = 1; r < start.size(); ++r)
            start[r] += start[r - 1];
        m_sorted.resize(m_noted.size());
        for (const Slot& pair : m_noted)
            m_sorted[start[Home(pair.data) >> shift]++] = pair;
        for (const Slot& pair : m_sorted)
            Set(pair.data, pair.node);
    }
    m_noted.clear();
    m_scanned = 0;
}

void ccListBoxEntryIndex::Erase(const void* data)
{
    TakeNoted();
    if (!data) {
        m_nullNode = nullptr;
        return;
    }
    if (m_count == 0)
        return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t gap = Probe(data);
    if (!m_slots[gap].data)
        return;
    --m_count;
    // Later slots of the same run move into the gap when that is not
    // before their home, so every key stays reachable from its home.
    for (std::size_t i = (gap + 1) & mask; m_slots[i].data; i = (i + 1) & mask) {
        const std::size_t fromHome = (i - Home(m_slots[i].data)) & mask;
        if (fromHome >= ((i - gap) & mask)) {
            m_slots[gap] = m_slots[i];
            gap = i;
        }
    }
    m_slots[gap] = Slot{};
}

void ccListBoxEntryIndex::Clear()
{
    m_noted.clear();
    m_scanned = 0;
    if (m_count > 0)
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_count = 0;
    m_nullNode = nullptr;
}
