/*
 * Checks that a KeySet keeps each key once and in ascending order, whether keys come from its
 * initializer list or from later inserts.
 */
#include "catalog/KeySet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Keys(const KeySet& set)
{
    return std::vector<int32_t>(set.begin(), set.end());
}

TEST(KeySetTest, KeysStayDistinctAndAscendingHoweverTheyAreAdded)
{
    KeySet set{30, -4, 7, 30};
    for (int32_t key : {40, 40, 8, -5, 7, -4})
        set.insert(key);

    EXPECT_EQ(Keys(set), (std::vector<int32_t>{-5, -4, 7, 8, 30, 40}));
    // A set listed in descending order compares equal, so the order keys are given in does not
    // affect equality.
    EXPECT_EQ(set, (KeySet{40, 30, 8, 7, -4, -5}));
}

} // namespace
