#pragma once
// The memory of a list's entry tree: nodes handed out from blocks the list
// keeps for its life, so that refilling a list (every edit refills the
// parts and connection panes) neither allocates nor frees a node, and the
// nodes of one fill lie side by side in the order they were added.
//
// New gives a node in its default state. Delete takes a node and
// everything below it back for later New calls; DeleteAll takes every node
// back at once. A node taken back must be unlinked from the tree first
// (ccListBoxChildren never frees a node).

#include <cstddef>
#include <memory>
#include <vector>

struct ccListBoxEntry;

class ccListBoxNodes {
public:
    ccListBoxNodes();
    ~ccListBoxNodes();
    ccListBoxNodes(const ccListBoxNodes&) = delete;
    ccListBoxNodes& operator=(const ccListBoxNodes&) = delete;

    ccListBoxEntry* New();
    void Delete(ccListBoxEntry* node);
    void DeleteAll();

private:
    std::vector<std::unique_ptr<ccListBoxEntry[]>> m_blocks;
    std::size_t m_used = 0; // slots of the blocks handed out in order since DeleteAll
    std::vector<ccListBoxEntry*> m_free; // slots below m_used taken back singly
};
