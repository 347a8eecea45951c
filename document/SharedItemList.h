#pragma once
// An immutable list of immutable items that shares what it can with the
// list it was built after. Each item is held by a shared pointer, and the
// list is held in chunks that end after items picked by their address (about
// one in 64). A list that differs from the one before in a few items, even
// items put in or taken out, so gets new chunks only around them: the
// chunks that come out equal to one of the list before are that list's,
// shared.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Item>
class SharedItemList {
    using Chunk = std::vector<std::shared_ptr<const Item>>;

public:
    using ItemPtr = std::shared_ptr<const Item>;

    std::size_t Size() const { return m_size; }

    // Calls f(const ItemPtr&) for each item in order. The references stay
    // valid as long as some list holds their chunk.
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& chunk : m_chunks) {
            for (const ItemPtr& item : *chunk)
                f(item);
        }
    }

    // Makes a list item by item.
    class Builder {
    public:
        // `before` must outlive the builder.
        explicit Builder(const SharedItemList& before) : m_before(before) {}

        void Append(ItemPtr item)
        {
            const bool ends = EndsChunk(item.get());
            m_fill.push_back(std::move(item));
            if (ends || m_fill.size() == kMaxChunk)
                CloseChunk();
        }

        SharedItemList Finish()
        {
            CloseChunk();
            return std::move(m_list);
        }

    private:
        void CloseChunk()
        {
            if (m_fill.empty())
                return;
            m_list.m_size += m_fill.size();
            if (const auto* same = FindInBefore()) {
                m_list.m_chunks.push_back(*same);
                m_fill.clear();
                return;
            }
            m_list.m_chunks.push_back(std::make_shared<const Chunk>(std::move(m_fill)));
            m_fill = Chunk();
        }

        // The chunk of the list before that holds the same items as the one
        // being closed; null for none.
        const std::shared_ptr<const Chunk>* FindInBefore()
        {
            if (m_before.m_chunks.empty())
                return nullptr;
            if (m_firstItems.empty()) {
                m_firstItems.reserve(m_before.m_chunks.size());
                for (std::size_t i = 0; i < m_before.m_chunks.size(); ++i)
                    m_firstItems.emplace(m_before.m_chunks[i]->front().get(), i);
            }
            const auto found = m_firstItems.find(m_fill.front().get());
            if (found == m_firstItems.end())
                return nullptr;
            const std::shared_ptr<const Chunk>& chunk = m_before.m_chunks[found->second];
            if (chunk->size() != m_fill.size())
                return nullptr;
            for (std::size_t i = 0; i < m_fill.size(); ++i) {
                if ((*chunk)[i] != m_fill[i])
                    return nullptr;
            }
            return &chunk;
        }

        const SharedItemList& m_before;
        // The chunks of the list before by their first item.
        std::unordered_map<const Item*, std::size_t> m_firstItems;
        Chunk m_fill;
        SharedItemList m_list;
    };

private:
    static constexpr int kMeanChunkBits = 6;
    static constexpr std::size_t kMaxChunk = std::size_t{4} << kMeanChunkBits;

    // Whether a chunk ends after the item: its address hashed (Fibonacci
    // hashing) lands in the top 1 / 2^kMeanChunkBits. The address follows the
    // item from list to list, so the ends do too.
    static bool EndsChunk(const Item* item)
    {
        const auto hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item)) * 0x9E3779B97F4A7C15ull;
        return (hash >> (64 - kMeanChunkBits)) == 0;
    }

    std::vector<std::shared_ptr<const Chunk>> m_chunks;
    std::size_t m_size = 0;
};
