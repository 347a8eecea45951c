// The recent files: newest first, no path twice, at most the capacity, and
// any bytes of a path kept.

#include "app/RecentFileList.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

// Each case fills a fresh list of capacity 3. Adding /a, /b, /c, /d keeps /d, /c, /b, and adding
// /a a second time moves it to the head instead of listing it twice.
TEST(RecentFileListTest, AddsNewestFirstWithoutDuplicatesUpToItsCapacity)
{
    struct Case {
        const char* what;
        Paths added;
        Paths expected;
    };
    const Case cases[] = {
        {"newest first", {"/a", "/b"}, {"/b", "/a"}},
        {"again heads the list once", {"/a", "/b", "/a"}, {"/a", "/b"}},
        {"the oldest falls off", {"/a", "/b", "/c", "/d"}, {"/d", "/c", "/b"}},
        {"empty is ignored", {"/a", ""}, {"/a"}},
        {"bytes that are no UTF-8 stay", {"/pl\xE4ne.bv2"}, {"/pl\xE4ne.bv2"}},
    };
    for (const Case& c : cases) {
        RecentFileList list(3);
        for (const std::string& path : c.added)
            list.Add(path);
        EXPECT_EQ(list.Paths(), c.expected) << c.what;
    }
}

// Opening from the list adds one of the list's own entries again.
TEST(RecentFileListTest, AnEntryOfTheListItselfMovesToTheHead)
{
    const Paths full = {"/drawings/first.bv2", "/drawings/second.bv2", "/drawings/third.bv2", "/drawings/fourth.bv2"};
    struct Case {
        std::size_t index;
        Paths expected;
    };
    const Case cases[] = {
        {0, full},
        {1, {full[1], full[0], full[2], full[3]}},
        {3, {full[3], full[0], full[1], full[2]}},
    };
    for (const Case& c : cases) {
        RecentFileList list(4);
        // Adding in reverse leaves the list in the order of full, which the assert confirms before
        // the case's own Add.
        for (auto path = full.rbegin(); path != full.rend(); ++path)
            list.Add(*path);
        ASSERT_EQ(list.Paths(), full);
        // Re-adding entry 3 of four moves it to the head and shifts the other three down by one;
        // entry 0 leaves the list as it was.
        list.Add(list.Paths()[c.index]);
        EXPECT_EQ(list.Paths(), c.expected) << "entry " << c.index;
    }
}

TEST(RecentFileListTest, RemovesByIndexAndIgnoresAnIndexBeyondTheEnd)
{
    RecentFileList list(4);
    for (const char* path : {"/a", "/b", "/c"})
        list.Add(path);
    list.Remove(1);
    EXPECT_EQ(list.Paths(), (Paths{"/c", "/a"}));
    // After index 1 is removed from /c, /b, /a, two entries remain, so index 5 lies beyond the end
    // and changes nothing.
    list.Remove(5);
    EXPECT_EQ(list.Paths(), (Paths{"/c", "/a"}));
}

} // namespace
