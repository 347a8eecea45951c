/*
 * Checks ccKeyedCollection, which keeps owned pointers in insertion order and finds them by the
 * key each element returns from GetKey. Tracked counts live instances and logs the order in which
 * they are destroyed, so the tests can see which removals delete elements and in what order. The
 * fixture resets that static state before each test. A last test checks that the two global tables
 * start empty.
 */
#include "support/ccGlobalTables.h"
#include "support/ccKeyedCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts live instances and records the order in which they die.
class Tracked {
public:
    Tracked(std::string key, std::string name) : m_key(std::move(key)), m_name(std::move(name)) { ++s_live; }
    ~Tracked()
    {
        --s_live;
        s_deleted.push_back(m_name);
    }
    // Copying is deleted so that each instance's constructor and destructor run exactly once,
    // which keeps the counts exact.
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::string GetKey() const { return m_key; }

    // These are shared by all instances and outlive each test, which is why SetUp resets them.
    static inline int s_live = 0;
    static inline std::vector<std::string> s_deleted;

private:
    std::string m_key;
    std::string m_name;
};

class ccKeyedCollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tracked::s_live = 0;
        Tracked::s_deleted.clear();
    }

    // Adds elements named like their keys.
    static void Fill(ccKeyedCollection<Tracked>& c, std::initializer_list<const char*> keys)
    {
        // Elements are allocated here and handed to the collection, which deletes them in the
        // tests below.
        for (const char* key : keys)
            c.Add(new Tracked(key, key));
    }
};

TEST_F(ccKeyedCollectionTest, KeepsOrderAndFindsByKey)
{
    ccKeyedCollection<Tracked> c;
    Tracked* a = new Tracked("a", "a");
    Tracked* b = new Tracked("\xE4", "b"); // a high-byte key hashes like any other
    c.Add(a);
    c.Add(b);
    EXPECT_EQ(c.GetSize(), 2);
    EXPECT_EQ(c.GetAt(0), a);
    EXPECT_EQ(c.GetAt(1), b);
    EXPECT_EQ(c.Lookup("a"), a);
    EXPECT_EQ(c.Lookup("\xE4"), b);
    EXPECT_EQ(c.Lookup("A"), nullptr); // keys are case-sensitive
    EXPECT_EQ(c.Lookup("missing"), nullptr);
}

TEST_F(ccKeyedCollectionTest, RemoveAtDeletesAndUnmaps)
{
    ccKeyedCollection<Tracked> c;
    Fill(c, {"a", "b", "c"});
    // Removing the middle element deletes it at once, and c moves down to index 1.
    c.RemoveAt(1);
    EXPECT_EQ(Tracked::s_deleted, (std::vector<std::string>{"b"}));
    EXPECT_EQ(Tracked::s_live, 2);
    EXPECT_EQ(c.GetSize(), 2);
    EXPECT_EQ(c.Lookup("b"), nullptr);
    EXPECT_EQ(c.GetAt(1), c.Lookup("c"));
}

TEST_F(ccKeyedCollectionTest, RemoveAllWithoutDeletingLeavesElementsAlive)
{
    Tracked* a = new Tracked("a", "a");
    Tracked* b = new Tracked("b", "b");
    {
        ccKeyedCollection<Tracked> c;
        c.Add(a);
        c.Add(b);
        // With false, RemoveAll forgets the elements without deleting them, so the test deletes a
        // and b itself once the collection is gone.
        c.RemoveAll(false);
        EXPECT_EQ(c.GetSize(), 0);
        EXPECT_EQ(c.Lookup("a"), nullptr);
        EXPECT_EQ(c.Lookup("b"), nullptr);
    }
    EXPECT_EQ(Tracked::s_live, 2);
    delete a;
    delete b;
}

TEST_F(ccKeyedCollectionTest, RemoveAllDeletesLastFirst)
{
    ccKeyedCollection<Tracked> c;
    Fill(c, {"a", "b", "c"});
    c.RemoveAll(true);
    EXPECT_EQ(c.GetSize(), 0);
    EXPECT_EQ(c.Lookup("a"), nullptr);
    EXPECT_EQ(Tracked::s_live, 0);
    // Deletion runs from the last element added back to the first.
    EXPECT_EQ(Tracked::s_deleted, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ccKeyedCollectionTest, DestructorDeletesLastFirst)
{
    {
        ccKeyedCollection<Tracked> c;
        Fill(c, {"a", "b", "c"});
    }
    EXPECT_EQ(Tracked::s_live, 0);
    EXPECT_EQ(Tracked::s_deleted, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ccKeyedCollectionTest, DuplicateKeyFindsLaterAndRemovingEitherUnmapsIt)
{
    // Both positions are tried. With two elements under key k the later one wins the lookup, and
    // removing either one drops the key altogether, so the survivor can then be reached only by
    // index.
    for (int removed : {0, 1}) {
        ccKeyedCollection<Tracked> c;
        Tracked* first = new Tracked("k", "first");
        Tracked* second = new Tracked("k", "second");
        c.Add(first);
        c.Add(second);
        EXPECT_EQ(c.Lookup("k"), second);

        Tracked* kept = removed == 0 ? second : first;
        c.RemoveAt(removed);
        EXPECT_EQ(c.Lookup("k"), nullptr) << "removed " << removed;
        ASSERT_EQ(c.GetSize(), 1);
        EXPECT_EQ(c.GetAt(0), kept);
    }
}

TEST_F(ccKeyedCollectionTest, BadIndexIsIgnored)
{
    ccKeyedCollection<Tracked> c;
    Fill(c, {"a"});
#ifdef NDEBUG
    EXPECT_EQ(c.GetAt(1), nullptr);
    EXPECT_EQ(c.GetAt(-1), nullptr);
    c.RemoveAt(1);
    c.RemoveAt(-1);
#else
    EXPECT_DEATH(c.GetAt(1), "index out of range");
    EXPECT_DEATH(c.RemoveAt(-1), "index out of range");
#endif
    EXPECT_EQ(c.GetSize(), 1);
    EXPECT_EQ(Tracked::s_live, 1);
}

TEST(ccGlobalTablesTest, NothingFillsThem)
{
    // Nothing in these tests fills the global tables, so lookups on them come back null.
    EXPECT_EQ(g_DataTypeTable.GetSize(), 0);
    EXPECT_EQ(g_DataTypeTable.Lookup("CURRENCY"), nullptr);
    EXPECT_EQ(g_CurrencyTable.GetSize(), 0);
    EXPECT_EQ(g_CurrencyTable.Lookup("EUR"), nullptr);
}

} // namespace
