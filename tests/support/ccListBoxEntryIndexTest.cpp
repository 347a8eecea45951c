#include "support/ccListBoxEntryIndex.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

namespace {

// Pairs added one by one and in big runs (taken in sorted by region, with
// keys added twice in one run), erasures (which move later keys of a
// probe run back), clears and the null key, against std::unordered_map:
// every key finds what the map finds.
TEST(ccListBoxEntryIndex, FindsWhatAHashMapFindsThroughAddsErasuresAndClears)
{
    std::vector<char> keys(3000);
    std::vector<char> nodeMemory(64); // nodes are only compared
    const auto node = [&](std::size_t i) { return reinterpret_cast<ccListBoxEntry*>(&nodeMemory[i % 64]); };
    ccListBoxEntryIndex index;
    std::unordered_map<const void*, ccListBoxEntry*> expected;
    uint32_t seed = 11;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>((seed >> 8) % n);
    };
    std::size_t added = 0;
    for (int round = 0; round < 120; ++round) {
        // Every third round adds a run of pairs nobody looks up in between.
        const bool run = round % 3 == 0;
        const int steps = run ? 2500 : 60;
        for (int step = 0; step < steps; ++step) {
            const std::size_t which = next(static_cast<uint32_t>(keys.size()) + 1);
            const void* key = which == keys.size() ? nullptr : &keys[which];
            const std::size_t action = run ? 99 : next(100);
            if (action == 0 && round % 7 == 1) {
                index.Clear();
                expected.clear();
            } else if (action < 45) {
                index.Erase(key);
                expected.erase(key);
            } else {
                index.Add(key, node(++added));
                expected[key] = node(added);
            }
        }
        for (std::size_t k = 0; k <= keys.size(); ++k) {
            const void* probe = k == keys.size() ? nullptr : &keys[k];
            const auto found = expected.find(probe);
            ASSERT_EQ(index.Find(probe), found == expected.end() ? nullptr : found->second)
                << "round " << round << ", key " << k;
        }
        ASSERT_EQ(index.Size(), expected.size()) << "round " << round;
    }
}

} // namespace
