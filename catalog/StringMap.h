#pragma once
// A language map: language code ("DE", ...) to a text, sorted by code, so
// that equal content always stores as equal bytes (stored records are
// compared byte for byte with the catalogue's).
//
// A catalogue holds thousands of records with a handful of languages each,
// all read at start. So a map keeps its entries, codes and texts together in
// one block (one allocation per map, not one per text) and hands them out as
// views into it. A change builds a new block: views last until the map next
// changes or goes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string_view>

class StringMap {
public:
    struct Entry {
        std::string_view first;   // the language code
        std::string_view second;  // the text
    };
    using value_type = Entry;
    using const_iterator = const Entry*;

    StringMap() = default;
    // Of repeated codes the first counts, as in a map built from a list.
    StringMap(std::initializer_list<Entry> entries);
    StringMap(const StringMap& other);
    StringMap(StringMap&& other) noexcept;
    StringMap& operator=(const StringMap& other);
    StringMap& operator=(StringMap&& other) noexcept;
    ~StringMap() = default;

    const_iterator begin() const { return Entries(); }
    const_iterator end() const { return Entries() + m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    void clear();

    const_iterator find(std::string_view code) const;
    std::size_t count(std::string_view code) const { return find(code) != end() ? 1 : 0; }
    // The code's text; throws std::out_of_range without one.
    std::string_view at(std::string_view code) const;

    // Sets the code's text (either may view into this map).
    void insert_or_assign(std::string_view code, std::string_view text);
    // Replaces the content with `entries`, in any order; of repeated codes
    // the last counts, as when each were set in turn. Sorts `entries`; they
    // may view into this map.
    void assign(std::span<Entry> entries);

    friend bool operator==(const StringMap& a, const StringMap& b);

private:
    enum class Repeated { FirstCounts, LastCounts };
    void Assign(std::span<Entry> entries, Repeated repeated);
    // Builds the block from entries sorted by code, each code once.
    void Build(std::span<const Entry> sorted);
    const Entry* Entries() const
    {
        return m_block ? std::launder(reinterpret_cast<const Entry*>(m_block.get())) : nullptr;
    }

    struct BlockDeleter {
        void operator()(std::byte* block) const;
    };
    // The entries, then the codes and texts they view.
    std::unique_ptr<std::byte[], BlockDeleter> m_block;
    std::uint32_t m_size = 0;
};
