// The INI file class with its read cache.

#include "support/CINIFileEx.h"
#include "support/PrivateProfile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::TempFolder;

namespace {

// Before each test, writes a fresh INI file into a temporary folder and points m_ini at it. The
// [Numbers] values cover leading digits, letters only, a space before a sign, and an empty value.
class CINIFileExTest : public ::testing::Test {
protected:
    CINIFileExTest()
    {
        std::ofstream(m_path, std::ios::binary) << "[Numbers]\nmixed=12abc\nletters=abc\nsigned= -7\nempty=\n";
        m_ini.SetFileName(m_path);
    }

    // Declaration order matters: m_path is built from m_folder in its initializer, and the
    // constructor body writes the file only after both exist.
    TempFolder m_folder;
    std::string m_path = m_folder / "test.ini";
    CINIFileEx m_ini;
};

} // namespace

TEST(CINIFileEx, StartsOnLogIniAndKeysTheCacheBySectionAndKey)
{
    EXPECT_EQ(CINIFileEx().GetFileName(), "./Log.INI");
    EXPECT_EQ(CINIFileEx::MakeCacheKey("Options", "PaletteText"), "Options~PaletteText");
}

TEST_F(CINIFileExTest, TheFirstReadOfAMissingKeyIsRemembered)
{
    EXPECT_EQ(m_ini.GetString("Options", "Missing", "first"), "first");
    // The second default is ignored: the first read of a missing key stores its default in the
    // cache.
    EXPECT_EQ(m_ini.GetString("Options", "Missing", "second"), "first");
}

TEST_F(CINIFileExTest, AWriteGoesThroughAndTheNextReadSeesIt)
{
    EXPECT_EQ(m_ini.GetString("Options", "Unit", "0"), "0");
    ASSERT_TRUE(m_ini.WriteString("Options", "Unit", "2"));
    EXPECT_EQ(m_ini.GetString("Options", "Unit", "0"), "2");
    // PrivateProfile reads the file itself, not the cache, so this proves the write reached the
    // disk.
    EXPECT_EQ(PrivateProfile(m_path).GetString("Options", "Unit", "", 2048), "2");
    ASSERT_TRUE(m_ini.WriteInt("Options", "Unit", -12));
    EXPECT_EQ(m_ini.GetString("Options", "Unit", "0"), "-12");
}

TEST_F(CINIFileExTest, SettingTheFileEmptiesTheCache)
{
    EXPECT_EQ(m_ini.GetString("Numbers", "mixed", ""), "12abc");
    ASSERT_TRUE(PrivateProfile(m_path).WriteString("Numbers", "mixed", "changed behind its back"));
    // A change made through another object stays unseen until SetFileName drops the cached value.
    EXPECT_EQ(m_ini.GetString("Numbers", "mixed", ""), "12abc");
    m_ini.SetFileName(m_path);
    EXPECT_EQ(m_ini.GetString("Numbers", "mixed", ""), "changed behind its back");
}

TEST_F(CINIFileExTest, GetIntReadsLikeAtoi)
{
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"mixed", 12}, {"letters", 0}, {"signed", -7},
        {"empty", 0},    // the empty text, not the default
        {"missing", -5}, // the default, written and read back
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_ini.GetInt("Numbers", c.key, -5), c.expected) << c.key;
}

TEST_F(CINIFileExTest, LongValuesAreCutTo2047Bytes)
{
    ASSERT_TRUE(m_ini.WriteString("Long", "Value", std::string(3000, 'v')));
    // 3000 bytes are written, but only the first 2047 come back.
    EXPECT_EQ(m_ini.GetString("Long", "Value", ""), std::string(2047, 'v'));
}
