/*
 * Hands out entry-tree nodes from blocks of 1024 that are never freed, reusing slots taken back
 * singly by Delete before fresh ones.
 */
#include "support/ccListBoxNodes.h"

#include "support/ccListBox.h"

namespace {

constexpr std::size_t kBlock = 1024;

} // namespace

ccListBoxNodes::ccListBoxNodes() = default;

ccListBoxNodes::~ccListBoxNodes() = default;

ccListBoxEntry* ccListBoxNodes::New()
{
    ccListBoxEntry* node = nullptr;
    if (!m_free.empty()) {
        node = m_free.back();
        m_free.pop_back();
    } else {
        // Slots are numbered across blocks, so m_used 1500 is block 1, slot 476, and a block is
        // added only when all existing slots are in use.
        if (m_used == m_blocks.size() * kBlock)
            m_blocks.push_back(std::make_unique<ccListBoxEntry[]>(kBlock));
        node = &m_blocks[m_used / kBlock][m_used % kBlock];
        ++m_used;
    }
    // A slot keeps what its last node held until it is handed out again.
    std::destroy_at(node);
    std::construct_at(node);
    return node;
}

void ccListBoxNodes::Delete(ccListBoxEntry* node)
{
    node->children.ForEach([this](ccListBoxEntry& child) { Delete(&child); });
    m_free.push_back(node);
}

void ccListBoxNodes::DeleteAll()
{
    m_used = 0;
    m_free.clear();
}
