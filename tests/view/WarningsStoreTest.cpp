// The list of article warnings the user switched off: where it lives, how
// it is read (up to the first empty key) and where a new entry goes.

#include "TemporaryHome.h"

#include "view/WarningsStore.h"

#include "support/PrivateProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

class WarningsStoreTest : public testing::Test {
protected:
    void Write(const std::string& bytes) { std::ofstream(WarningsStore::DefaultPath(), std::ios::binary) << bytes; }
    std::string Read() const
    {
        std::ifstream in(WarningsStore::DefaultPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing_support::TemporaryHome home;
};

TEST_F(WarningsStoreTest, TheFileLivesInTheUsersDataFolder)
{
    EXPECT_EQ(WarningsStore::DefaultPath(), home.DataHome() + "/BrenvikCAD/BrenvikCADWarnDisabled.ini");
}

// A missing file lists nothing; two switch-offs write keys 0 and 1. Values
// match exactly (case and all).
TEST_F(WarningsStoreTest, SwitchingOffTwiceWritesKeysZeroAndOne)
{
    EXPECT_FALSE(WarningsStore().IsDisabled("648 303 0063"));
    EXPECT_TRUE(WarningsStore().Disable("648 303 0063"));
    EXPECT_TRUE(WarningsStore().Disable("ab-1"));
    EXPECT_EQ(Read(), "[Disabled]\n0=648 303 0063\n1=ab-1\n");

    WarningsStore store;
    EXPECT_TRUE(store.IsDisabled("648 303 0063"));
    EXPECT_TRUE(store.IsDisabled("ab-1"));
    EXPECT_FALSE(store.IsDisabled("AB-1"));
    EXPECT_FALSE(store.IsDisabled("648 303 006"));
    EXPECT_FALSE(store.IsDisabled(""));
}

// A value deleted by hand ends the list there: the keys after it count no
// more, and the next switch-off fills the empty key.
TEST_F(WarningsStoreTest, AnEmptyValueHidesTheKeysAfterIt)
{
    Write("[Disabled]\r\n0=A\r\n1=\r\n2=C\r\n");
    WarningsStore store;
    EXPECT_TRUE(store.IsDisabled("A"));
    EXPECT_FALSE(store.IsDisabled("C"));

    EXPECT_TRUE(store.Disable("D"));
    EXPECT_TRUE(store.IsDisabled("D"));
    EXPECT_TRUE(store.IsDisabled("C")) << "key 2 is reachable again";
    EXPECT_EQ(PrivateProfile(WarningsStore::DefaultPath()).GetString("Disabled", "1", "", 2048), "D");
}

// Without a user data folder nothing is listed and nothing can be written.
TEST_F(WarningsStoreTest, AStoreWithoutAFileListsNothing)
{
    WarningsStore store("");
    EXPECT_FALSE(store.IsDisabled("A"));
    EXPECT_FALSE(store.Disable("A"));
}

} // namespace
