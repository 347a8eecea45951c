#pragma once
// A language map: language code ("DE", ...) to a text, sorted by code, so
// that equal content always stores as equal bytes (stored records are
// compared byte for byte with the catalogue's).
//
// A record holds a handful of languages, and a catalogue thousands of
// records: the entries sit in one sorted array (one allocation per map, not
// one per entry). Unlike a tree, adding a language moves the others, so a
// reference into the map lasts only until the next insertion.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StringMap {
public:
    using value_type = std::pair<std::string, std::string>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    StringMap() = default;
    // Of repeated codes the first counts, as in a map built from a list.
    StringMap(std::initializer_list<value_type> entries);

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    void reserve(std::size_t count) { m_entries.reserve(count); }

    iterator find(std::string_view code);
    const_iterator find(std::string_view code) const;
    std::size_t count(std::string_view code) const { return find(code) != end() ? 1 : 0; }
    // The code's text; throws std::out_of_range without one.
    const std::string& at(std::string_view code) const;
    // The code's text, added empty when missing.
    std::string& operator[](std::string_view code);
    // Sets the code's text. Codes arriving in ascending order (as stored)
    // append without a search.
    void insert_or_assign(std::string code, std::string text);

    friend bool operator==(const StringMap&, const StringMap&) = default;

private:
    // The first entry whose code is not less than `code`.
    iterator LowerBound(std::string_view code);
    const_iterator LowerBound(std::string_view code) const;

    std::vector<value_type> m_entries;
};
