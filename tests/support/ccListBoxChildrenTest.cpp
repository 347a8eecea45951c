#include "support/ccListBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// A child's key lives in its data: an int.
int Key(const ccListBoxEntry& node) { return *static_cast<const int*>(node.data); }

bool Before(const ccListBoxEntry& a, const ccListBoxEntry& b) { return Key(a) < Key(b); }

// Children added in order, out of order and with equal keys, erased at the
// end and elsewhere, with rows of their own, against a plain vector kept
// with std::upper_bound: same order, same last child, same rows before each.
TEST(ccListBoxChildren, MatchesASortedVectorWhetherChildrenComeInOrderOrNot)
{
    std::deque<int> keys;
    std::deque<ccListBoxEntry> nodes;
    ccListBoxChildren children;
    std::vector<ccListBoxEntry*> expected;
    uint32_t seed = 7;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % n);
    };
    const auto check = [&](int step) {
        std::vector<ccListBoxEntry*> order;
        children.ForEach([&](ccListBoxEntry& child) { order.push_back(&child); });
        ASSERT_EQ(order, expected) << "step " << step;
        ASSERT_EQ(children.Last(), expected.empty() ? nullptr : expected.back()) << "step " << step;
        int rows = 0;
        for (ccListBoxEntry* child : expected) {
            ASSERT_EQ(children.RowsBefore(child), rows) << "step " << step;
            rows += child->links.rows;
        }
        ASSERT_EQ(children.Rows(), rows) << "step " << step;
    };
    for (int step = 0; step < 600; ++step) {
        const int action = next(10);
        if (action < 2 && !expected.empty()) {
            // Erase the last child or one anywhere.
            const std::size_t at = action == 0 ? expected.size() - 1 : static_cast<std::size_t>(next(
                                                                            static_cast<uint32_t>(expected.size())));
            children.Erase(expected[at]);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (action == 2 && !expected.empty()) {
            ccListBoxEntry* child = expected[static_cast<std::size_t>(next(static_cast<uint32_t>(expected.size())))];
            children.SetRows(child, 1 + next(4));
        } else {
            // Mostly ascending runs (the appending path), some keys anywhere
            // and many equal ones.
            const int last = expected.empty() ? 0 : Key(*expected.back());
            keys.push_back(action < 7 ? last + next(2) : next(std::max(last, 1) + 1));
            ccListBoxEntry& node = nodes.emplace_back();
            node.data = &keys.back();
            children.InsertUpperBound(&node, Before);
            expected.insert(std::upper_bound(expected.begin(), expected.end(), &node,
                                             [](const ccListBoxEntry* a, const ccListBoxEntry* b) { return Before(*a, *b); }),
                            &node);
        }
        check(step);
    }
    EXPECT_GT(expected.size(), 100u);
}

} // namespace
