#pragma once
// Owned objects kept in insertion order and found by a text key.
//
// T supplies `GetKey()`, a text that must not change while the element is in
// the collection. The collection owns its elements and deletes them when
// they are removed (RemoveAll(false) hands them back undeleted).
//
// Two elements with one key are allowed: the key then finds the later one,
// and removing either of them unmaps the key.
//
// Every change runs under a re-entrant lock. Lookup and element access do not
// take it: the program reads its collections on the GUI thread only.
//
// A bad index is a caller's error: it asserts in debug builds and is ignored
// (GetAt gives nullptr) otherwise.

#include "support/ccText.h"

#include <cassert>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

template <typename T>
class ccKeyedCollection {
public:
    ccKeyedCollection() = default;
    ~ccKeyedCollection() { RemoveAll(true); }
    ccKeyedCollection(const ccKeyedCollection&) = delete;
    ccKeyedCollection& operator=(const ccKeyedCollection&) = delete;

    // Takes ownership of `element` (not null) and maps its key to it.
    void Add(T* element)
    {
        std::lock_guard lock(m_lock);
        m_items.push_back(element);
        m_index[element->GetKey()] = element;
    }

    // The element stored under the key, or nullptr.
    T* Lookup(const std::string& key) const
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : found->second;
    }

    int GetSize() const { return static_cast<int>(m_items.size()); }

    T* GetAt(int index) const
    {
        if (!IsValidIndex(index))
            return nullptr;
        return m_items[static_cast<std::size_t>(index)];
    }

    // Unmaps, removes and deletes the element at the index.
    void RemoveAt(int index)
    {
        std::lock_guard lock(m_lock);
        if (!IsValidIndex(index))
            return;
        T* element = m_items[static_cast<std::size_t>(index)];
        m_index.erase(element->GetKey());
        m_items.erase(m_items.begin() + index);
        delete element;
    }

    // Removes every element, last first; deletes them when asked to.
    void RemoveAll(bool deleteElements)
    {
        std::lock_guard lock(m_lock);
        while (!m_items.empty()) {
            T* element = m_items.back();
            m_index.erase(element->GetKey());
            m_items.pop_back();
            if (deleteElements)
                delete element;
        }
    }

private:
    bool IsValidIndex(int index) const
    {
        const bool valid = index >= 0 && static_cast<std::size_t>(index) < m_items.size();
        assert(valid && "ccKeyedCollection: index out of range");
        return valid;
    }

    std::vector<T*> m_items;
    std::unordered_map<std::string, T*, ccStringHash> m_index;
    std::recursive_mutex m_lock;
};
