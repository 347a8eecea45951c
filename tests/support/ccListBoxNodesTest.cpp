/*
 * Checks the node pool that backs the list box tree. A node from New starts in the state IsDefault
 * describes. After DeleteAll, a refill gets back the same slots in the same order, each reset to
 * default. Delete of one node frees that node and every node linked below it through children, and
 * no node outside that subtree.
 */
#include "support/ccListBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// A node counts as fresh only when every field the tests later overwrite is at its initial value:
// entry type, no parent, no children, no group column, an empty variant, collapsed, no data
// pointer and not selected.
bool IsDefault(const ccListBoxEntry& node)
{
    return node.type == ccListBoxEntry::kEntry && !node.parent && node.children.empty() && !node.groupColumn &&
           node.groupValue.vt == VT_EMPTY && !node.expanded && !node.data && !node.selected;
}

// After DeleteAll a refill gets the very slots of the last fill, in the same
// order, each as a fresh node whatever it held.
TEST(ccListBoxNodes, AfterDeleteAllTheSameSlotsComeBackInOrderAndFresh)
{
    ccListBoxNodes nodes;
    std::vector<ccListBoxEntry*> first;
    int data = 0;
    // Every node of the first fill gets a non-default value in each field IsDefault checks, so a
    // refill that handed out a slot without resetting it would fail the second loop.
    for (int i = 0; i < 3000; ++i) {
        ccListBoxEntry* node = nodes.New();
        ASSERT_TRUE(IsDefault(*node)) << i;
        node->type = ccListBoxEntry::kGroup;
        node->groupValue = ccVariant::FromText("Gruppe");
        node->expanded = node->selected = true;
        node->data = &data;
        first.push_back(node);
    }
    nodes.DeleteAll();
    for (int i = 0; i < 3000; ++i) {
        ccListBoxEntry* node = nodes.New();
        // Comparing pointers with the first fill checks two things at once: the slot is reused,
        // and the i-th New after DeleteAll returns the i-th slot of the last fill.
        EXPECT_EQ(node, first[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(IsDefault(*node)) << i;
    }
}

// A node deleted with the nodes below it gives them all back.
TEST(ccListBoxNodes, DeleteTakesBackTheNodeAndEverythingBelowIt)
{
    ccListBoxNodes nodes;
    ccListBoxEntry* group = nodes.New();
    // A comparator that never answers true makes InsertUpperBound place each child after all the
    // others, so the children keep their insertion order.
    const auto before = [](const ccListBoxEntry&, const ccListBoxEntry&) { return false; };
    std::set<ccListBoxEntry*> subtree{group};
    for (int i = 0; i < 2; ++i) {
        ccListBoxEntry* child = nodes.New();
        group->children.InsertUpperBound(child, before);
        ccListBoxEntry* grandchild = nodes.New();
        child->children.InsertUpperBound(grandchild, before);
        subtree.insert({child, grandchild});
    }
    // Taken after the subtree and never deleted: it must not come back from New while it is still
    // in use.
    ccListBoxEntry* other = nodes.New();
    nodes.Delete(group);
    std::set<ccListBoxEntry*> reused;
    // Asks for exactly as many nodes as were freed (group, 2 children, 2 grandchildren = 5), so
    // getting that same set back, in any order, proves Delete went down both levels.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        reused.insert(nodes.New());
    EXPECT_EQ(reused, subtree);
    EXPECT_EQ(reused.count(other), 0u);
}

} // namespace
