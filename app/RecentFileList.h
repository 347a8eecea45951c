#pragma once
// The most recently opened or saved drawings, newest first. Paths are kept
// as the bytes the system gave, so a file whose name is no UTF-8 stays in
// the list and opens again.

#include <cstddef>
#include <string>
#include <vector>

class RecentFileList {
public:
    explicit RecentFileList(std::size_t capacity) : m_capacity(capacity) {}

    // `path` heads the list; an older entry of the same path goes, and the
    // oldest falls off when the list is full. An empty path is ignored.
    // Taken by value: callers often pass one of the list's own entries.
    void Add(std::string path);
    void Remove(std::size_t index);

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::size_t m_capacity;
    std::vector<std::string> m_paths;
};
