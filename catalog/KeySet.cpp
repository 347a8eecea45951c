/*
 * Keeps keys sorted and unique, appending ascending keys and placing others by binary search.
 */
#include "catalog/KeySet.h"

#include <algorithm>

KeySet::KeySet(std::initializer_list<int32_t> keys)
{
    m_keys.reserve(keys.size());
    for (int32_t key : keys)
        insert(key);
}

void KeySet::insert(int32_t key)
{
    if (m_keys.empty() || m_keys.back() < key) {
        m_keys.push_back(key);
        return;
    }
    // Here back() >= key, so at never reaches end.
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    if (*at != key)
        m_keys.insert(at, key);
}
