#include "catalog/AltDescriptions.h"

#include "TempFolder.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Map = std::map<std::string, std::string>;

// The program folder and the common data folder point at fresh folders; the
// store starts unloaded and empty.
class AltDescriptionsTest : public testing::Test {
protected:
    AltDescriptionsTest()
    {
        std::filesystem::create_directories(m_common / "BrenvikCAD");
        platform::SetProgramFolderForTesting(m_program.Path() + "/");
        platform::SetCommonAppDataBaseForTesting(m_common.Path());
        Reset();
    }
    ~AltDescriptionsTest() override
    {
        platform::SetProgramFolderForTesting("");
        platform::SetCommonAppDataBaseForTesting("");
        Reset();
    }
    static void Reset()
    {
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
    }
    std::string Working() const { return m_common / "BrenvikCAD/AltDesc.tab"; }
    std::string Default() const { return m_program / "AltDesc.tab"; }

    testing_support::TempFolder m_program;
    testing_support::TempFolder m_common;
};

TEST_F(AltDescriptionsTest, ReadsExactlyTheLinesWithOneTab)
{
    ASSERT_TRUE(platform::WriteFileSafely(Working(), "A 1\tfirst\r\n"
                                                     "two\ttabs\there\r\n"
                                                     "no tab\r\n"
                                                     "\tempty key\r\n"
                                                     "A 1\tlater wins\r\n"
                                                     "B\t\r\n"
                                                     "C\tlast line, LF only\n"
                                                     "D\tno line end"));
    LoadAltDescriptions();
    EXPECT_EQ(g_AltDescriptions, (Map{{"A 1", "later wins"},
                                      {"", "empty key"},
                                      {"B", ""},
                                      {"C", "last line, LF only"},
                                      {"D", "no line end"}}));
    EXPECT_FALSE(g_bAltDescriptionsLoaded) << "the callers set the flag";
}

TEST_F(AltDescriptionsTest, DefaultFileIsCopiedOnlyWhenTheWorkingFileIsMissing)
{
    ASSERT_TRUE(platform::WriteFileSafely(Default(), "K\tdefault\r\n"));
    EXPECT_EQ(GetAltDescription("K"), "default");
    EXPECT_TRUE(g_bAltDescriptionsLoaded);
    std::string copied;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), copied));
    EXPECT_EQ(copied, "K\tdefault\r\n");

    ASSERT_TRUE(platform::WriteFileSafely(Working(), "K\tmine\r\n"));
    LoadAltDescriptions();
    EXPECT_EQ(GetAltDescription("K"), "mine");
    ASSERT_TRUE(platform::ReadFileBytes(Working(), copied));
    EXPECT_EQ(copied, "K\tmine\r\n");
}

TEST_F(AltDescriptionsTest, NoFileAtAllGivesAnEmptyStore)
{
    EXPECT_FALSE(HasAltDescription("K"));
    EXPECT_EQ(GetAltDescription("K"), "");
    SetAltDescription("K", nullptr);
    EXPECT_TRUE(g_AltDescriptions.empty());
}

TEST_F(AltDescriptionsTest, SaveAndReloadKeepEveryTextWithCrLfOnDisk)
{
    SetAltDescription("6481010110", "PE-Rohr S\xFC" "d");
    SetAltDescription("tab\tkey", "two\tfields\r\nand lines\nand a \\ backslash \\t");
    SetAltDescription("gone", "x");
    SetAltDescription("gone", nullptr);
    const Map saved = g_AltDescriptions;
    ASSERT_TRUE(SaveAltDescriptions());

    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), bytes));
    EXPECT_EQ(bytes, "6481010110\tPE-Rohr S\xFC" "d\r\n"
                     "tab\\tkey\ttwo\\tfields\\r\\nand lines\\nand a \\\\ backslash \\\\t\r\n");
    Reset();
    LoadAltDescriptions();
    EXPECT_EQ(g_AltDescriptions, saved);
}

TEST_F(AltDescriptionsTest, PlainBackslashesOfOlderFilesStay)
{
    Map entries;
    ParseAltDescriptions("K\\x\tC:\\Daten\\\r\n", entries);
    EXPECT_EQ(entries, (Map{{"K\\x", "C:\\Daten\\"}}));
}

} // namespace
