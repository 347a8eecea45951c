#pragma once
// Which node of a list's entry tree shows a data pointer: one flat table
// (open addressing, linear probing) instead of a node per entry, kept at
// its size when the list is emptied, so refilling a list (every edit
// refills the parts and connection panes) neither allocates nor frees per
// entry.
//
// Add only notes a pair. The first few lookups after a fill read the noted
// pairs; later ones take them into the table first, sorted by where they
// go, so a big fill writes the table region by region instead of one
// cache miss per entry. A fill looked up in a few times or never costs no
// table work at all. Pairs noted later win, as if each had been set in
// turn.
//
// The table never reads through the data pointers; any pointer, null
// included, is a key.

#include <cstddef>
#include <cstdint>
#include <vector>

struct ccListBoxEntry;

class ccListBoxEntryIndex {
public:
    // The node of `data`, or null.
    ccListBoxEntry* Find(const void* data) const;
    // `data` leads to `node` from now on, whatever it led to before.
    void Add(const void* data, ccListBoxEntry* node) { m_noted.push_back(Slot{data, node}); }
    void Erase(const void* data);
    void Clear();
    std::size_t Size() const;

private:
    struct Slot {
        const void* data = nullptr; // null: the slot is free
        ccListBoxEntry* node = nullptr;
    };

    ccListBoxEntry* FindInTable(const void* data) const;
    std::size_t Home(const void* data) const;
    // The slot holding `data`, or the free slot where the search ended.
    std::size_t Probe(const void* data) const;
    // Takes the noted pairs into the table.
    void TakeNoted() const;
    void Set(const void* data, ccListBoxEntry* node) const;
    void Reserve(std::size_t count) const;

    // The table is filled lazily, also from const lookups.
    mutable std::vector<Slot> m_slots; // a power of two of them, at most half used
    mutable std::size_t m_count = 0;
    mutable int m_bits = 0; // of the table size
    mutable ccListBoxEntry* m_nullNode = nullptr; // the null key's: null marks free slots
    mutable std::vector<Slot> m_noted;
    mutable std::size_t m_scanned = 0; // pairs read by lookups since the last take-in
    mutable std::vector<Slot> m_sorted; // TakeNoted's, kept for its memory
};
