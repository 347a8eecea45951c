/*
 * Keeps a bounded, newest-first list of unique paths.
 */
#include "RecentFileList.h"

#include <algorithm>
#include <utility>

void RecentFileList::Add(std::string path)
{
    if (path.empty() || m_capacity == 0)
        return;
    // Removing any earlier copy first keeps each path in the list only once.
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), std::move(path));
    if (m_paths.size() > m_capacity)
        m_paths.resize(m_capacity);
}

void RecentFileList::Remove(std::size_t index)
{
    if (index < m_paths.size())
        m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(index));
}
