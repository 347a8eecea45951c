#pragma once
// The key set of a library object: distinct keys in ascending order, as the
// record stores them. Nothing reads the keys; they are kept so that a stored
// record stays byte for byte the catalogue's.
//
// A catalogue holds thousands of these, each with a few keys: the keys sit in
// one sorted array (one allocation per set, not one per key).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class KeySet {
public:
    using const_iterator = std::vector<int32_t>::const_iterator;

    KeySet() = default;
    KeySet(std::initializer_list<int32_t> keys);

    const_iterator begin() const { return m_keys.begin(); }
    const_iterator end() const { return m_keys.end(); }
    bool empty() const { return m_keys.empty(); }
    std::size_t size() const { return m_keys.size(); }
    void clear() { m_keys.clear(); }
    void reserve(std::size_t count) { m_keys.reserve(count); }

    // Adds the key unless it is there. Keys arriving in ascending order (as
    // stored) append without a search.
    void insert(int32_t key);

    friend bool operator==(const KeySet&, const KeySet&) = default;

private:
    std::vector<int32_t> m_keys;
};
