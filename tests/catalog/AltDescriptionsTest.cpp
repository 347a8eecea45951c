/*
 * Tests the alternative-description store, a global map from key to text plus a loaded flag,
 * against its tab-separated file. The fixture points the program folder and the common data folder
 * at fresh temporary folders, so the default file is program/AltDesc.tab and the working file is
 * common/BrenvikCAD/AltDesc.tab. Each test writes these files directly, drives the store through
 * Load, Get, Has, Set and Save, and compares the map or the exact bytes on disk. Reset runs before
 * and after each test because the store is global and would otherwise carry over between tests.
 */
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
        // The working file's folder is made here so tests can write Working() directly.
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
        // Both must be cleared: GetAltDescription loads only while the flag is false (see the
        // default-file test), so a stale flag would hide the next test's file.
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
    // Only lines with exactly one TAB count, so the two-tab line and the tab-less line are
    // dropped. An empty key is allowed, and the later "A 1" replaces the first. CRLF, a bare LF
    // and a last line without an end all read the same.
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
    // LoadAltDescriptions fills the map but leaves the flag alone, unlike GetAltDescription below.
    EXPECT_FALSE(g_bAltDescriptionsLoaded) << "the callers set the flag";
}

TEST_F(AltDescriptionsTest, DefaultFileIsCopiedOnlyWhenTheWorkingFileIsMissing)
{
    ASSERT_TRUE(platform::WriteFileSafely(Default(), "K\tdefault\r\n"));
    // Get on an unloaded store loads it, and with no working file it first copies the default
    // there.
    EXPECT_EQ(GetAltDescription("K"), "default");
    EXPECT_TRUE(g_bAltDescriptionsLoaded);
    std::string copied;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), copied));
    EXPECT_EQ(copied, "K\tdefault\r\n");

    ASSERT_TRUE(platform::WriteFileSafely(Working(), "K\tmine\r\n"));
    // An existing working file is read as it stands and is not replaced by the default.
    LoadAltDescriptions();
    EXPECT_EQ(GetAltDescription("K"), "mine");
    ASSERT_TRUE(platform::ReadFileBytes(Working(), copied));
    EXPECT_EQ(copied, "K\tmine\r\n");
}

TEST_F(AltDescriptionsTest, NoFileAtAllGivesAnEmptyStore)
{
    EXPECT_FALSE(HasAltDescription("K"));
    EXPECT_EQ(GetAltDescription("K"), "");
    // A null text removes the key; on an absent key nothing changes.
    SetAltDescription("K", nullptr);
    EXPECT_TRUE(g_AltDescriptions.empty());
}

TEST_F(AltDescriptionsTest, SaveAndReloadKeepEveryTextWithCrLfOnDisk)
{
    SetAltDescription("6481010110", "PE-Rohr S\xFC" "d");
    SetAltDescription("648 900 1004", "C:\\temp\\neu \\n \\\\server\\t");
    SetAltDescription("gone", "x");
    // Setting null deletes "gone", so it is not written.
    SetAltDescription("gone", nullptr);
    const Map saved = g_AltDescriptions;
    ASSERT_TRUE(SaveAltDescriptions());

    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), bytes));
    // Lines follow the map's key order: "648 900 1004" comes first because a blank (0x20) sorts
    // before "1". Backslashes are written unchanged.
    EXPECT_EQ(bytes, "648 900 1004\tC:\\temp\\neu \\n \\\\server\\t\r\n"
                     "6481010110\tPE-Rohr S\xFC" "d\r\n");
    Reset();
    LoadAltDescriptions();
    EXPECT_EQ(g_AltDescriptions, saved);
}

// A TAB or a line end inside a text would split its line: it is saved as a
// blank, and the rest of the file stays readable.
TEST_F(AltDescriptionsTest, TabsAndLineEndsAreSavedAsBlanks)
{
    SetAltDescription("tab\tkey", "two\tfields\r\nand lines\nand\rCR");
    SetAltDescription("next", "intact");
    ASSERT_TRUE(SaveAltDescriptions());

    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), bytes));
    // Each TAB, CR and LF becomes one blank, so "\r\n" turns into two blanks; the key is cleaned
    // too.
    EXPECT_EQ(bytes, "next\tintact\r\n"
                     "tab key\ttwo fields  and lines and CR\r\n");
    Reset();
    LoadAltDescriptions();
    EXPECT_EQ(g_AltDescriptions, (Map{{"next", "intact"}, {"tab key", "two fields  and lines and CR"}}));
}

// Files written before any escapes existed hold backslashes of every kind;
// each text reads byte for byte, and a save writes the same bytes back.
TEST_F(AltDescriptionsTest, OlderFilesReadByteForByte)
{
    const std::string older = "648 301 0100\tSchieber, Zeichnung C:\\temp\\neu.dwg\r\n"
                              "K\\x\tC:\\Daten\\\r\n"
                              "N\tZeile 1\\nZeile 2 \\r \\\\NAS\\Lager\r\n";
    ASSERT_TRUE(platform::WriteFileSafely(Working(), older));
    LoadAltDescriptions();
    EXPECT_EQ(g_AltDescriptions, (Map{{"648 301 0100", "Schieber, Zeichnung C:\\temp\\neu.dwg"},
                                      {"K\\x", "C:\\Daten\\"},
                                      {"N", "Zeile 1\\nZeile 2 \\r \\\\NAS\\Lager"}}));

    ASSERT_TRUE(SaveAltDescriptions());
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(Working(), bytes));
    // No escaping happens on either read or save, so the saved bytes equal the bytes read.
    EXPECT_EQ(bytes, older);
}

} // namespace
