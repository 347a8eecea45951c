// INI reading and writing with the Windows rules, on a file written the way
// people and old versions leave them: comments, CR LF lines, names in any
// case, a duplicate section and Windows-1252 bytes.

#include "support/PrivateProfile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

using testing_support::TempFolder;

namespace {

// The first "[options]" section, in lower case, is the one reads use, and a later "[OPTIONS]" is
// ignored. Lines without '=' and lines starting with ';' are skipped by reads but must stay in
// place on writes. The 0xFC byte checks that 8-bit values pass through unchanged.
const std::string kFixture = "; BrenvikCAD settings\r\n"
                             "[options]\r\n"
                             "palettetext = 1\r\n"
                             "; unit of dimension lines\r\n"
                             "DimensionUnit=\t2 \r\n"
                             "quoted = \"  spaced  \"\r\n"
                             "single='x'\r\n"
                             "half=\"x\r\n"
                             "no equals sign\r\n"
                             ";AutoOpenProperties=1\r\n"
                             "\r\n"
                             "[Configuration]\r\n"
                             "Language=DE\r\n"
                             "Name=M\xFCller\r\n"
                             "[OPTIONS]\r\n"
                             "PaletteText=7\r\n"
                             "Extra=only in the duplicate\r\n";

void WriteAll(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps CR LF and 8-bit bytes exactly as given, which the whole-file comparisons
    // rely on.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PrivateProfileTest : public ::testing::Test {
protected:
    PrivateProfileTest() { WriteAll(m_path, kFixture); }

    // Members are built in declaration order: m_path needs m_folder, and m_ini needs m_path. The
    // constructor body then writes the fixture, so each test starts from a fresh copy.
    TempFolder m_folder;
    std::string m_path = m_folder / "BrenvikCAD.ini";
    PrivateProfile m_ini{m_path};
};

} // namespace

TEST_F(PrivateProfileTest, ReadsWithTheWindowsRules)
{
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Options", "PaletteText", "1"},          // names in any case, first section wins
        {"OPTIONS", "dimensionunit", "2"},        // blanks and tabs around the value go
        {"Options", "quoted", "  spaced  "},      // one pair of quotes goes, inner blanks stay
        {"Options", "single", "x"},
        {"Options", "half", "\"x"},               // unmatched quote stays
        {"Options", "AutoOpenProperties", "def"}, // commented out
        {"Options", "no equals sign", "def"},
        {"Options", "Extra", "def"},              // only in the duplicate section
        {"Configuration", "Name", "M\xFC" "ller"},
        {"Missing", "Language", "def"},
    };
    // A buffer of 2048 is large enough that no value in these cases is cut.
    for (const auto& c : cases)
        EXPECT_EQ(m_ini.GetString(c.section, c.key, "def", 2048), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(PrivateProfile(m_folder / "none.ini").GetString("Options", "PaletteText", "def", 2048), "def");
}

// The buffer size includes one terminating byte. A size of 3 keeps 2 bytes, a default of "abcdef"
// with 4 gives "abc", and 0 gives an empty string.
TEST_F(PrivateProfileTest, ValuesAndDefaultsAreCutToTheBuffer)
{
    EXPECT_EQ(m_ini.GetString("Configuration", "Name", "", 3), "M\xFC");
    EXPECT_EQ(m_ini.GetString("Configuration", "Missing", "abcdef", 4), "abc");
    EXPECT_EQ(m_ini.GetString("Configuration", "Name", "", 0), "");
}

TEST_F(PrivateProfileTest, GetIntReadsTheLeadingNumber)
{
    WriteAll(m_path, "[Numbers]\nmixed=12abc\nletters=abc\nsigned= -7\nempty=\nhuge=99999999999\n");
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"mixed", 12}, {"letters", 0}, {"signed", -7}, {"empty", 42}, {"missing", 42}, {"huge", INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_ini.GetInt("Numbers", c.key, 42), c.expected) << c.key;
}

TEST_F(PrivateProfileTest, WritingAValueChangesThatValueOnly)
{
    ASSERT_TRUE(m_ini.WriteString("Options", "PaletteText", "2"));
    std::string expected = kFixture;
    // Only the value changes. The key's spelling, the blanks around '=' and every other line stay
    // byte for byte, including the duplicate section. 15 is the length of "palettetext = 1".
    expected.replace(expected.find("palettetext = 1"), 15, "palettetext = 2");
    EXPECT_EQ(ReadAll(m_path), expected);
}

TEST_F(PrivateProfileTest, NewKeysFollowTheLastKeyOfTheirSection)
{
    // Section names match in any case. A new key follows the last key=value line of the first
    // matching section, ahead of the trailing ";AutoOpenProperties=1", which is not taken as the
    // key. The line uses the file's CR LF endings.
    ASSERT_TRUE(m_ini.WriteString("configuration", "SendUsage", "0"));
    ASSERT_TRUE(m_ini.WriteString("Options", "AutoOpenProperties", "1"));
    std::string expected = kFixture;
    expected.insert(expected.find("[OPTIONS]"), "SendUsage=0\r\n");
    expected.insert(expected.find("no equals sign"), "AutoOpenProperties=1\r\n");
    EXPECT_EQ(ReadAll(m_path), expected);
    EXPECT_EQ(m_ini.GetString("Options", "AutoOpenProperties", "", 2048), "1");
}

TEST_F(PrivateProfileTest, NewSectionsGoToTheEndInTheFilesLineEnds)
{
    ASSERT_TRUE(m_ini.WriteString("Windows", "ObjectProperties", "400,300"));
    // A new section is added after a blank line, using the file's CR LF endings.
    EXPECT_EQ(ReadAll(m_path), kFixture + "\r\n[Windows]\r\nObjectProperties=400,300\r\n");
}

TEST_F(PrivateProfileTest, FilesWithoutALastLineEndOrWithoutAnyFile)
{
    // Before a new line is added, a last line with no line end gets one in the file's LF style.
    WriteAll(m_path, "[A]\nx=1");
    ASSERT_TRUE(m_ini.WriteString("A", "y", "2"));
    EXPECT_EQ(ReadAll(m_path), "[A]\nx=1\ny=2\n");

    WriteAll(m_path, "[A]\nx=1");
    ASSERT_TRUE(m_ini.WriteString("B", "z", "3"));
    EXPECT_EQ(ReadAll(m_path), "[A]\nx=1\n\n[B]\nz=3\n");

    // A last line torn after its CR: the new key gets a line of its own.
    WriteAll(m_path, "[A]\r\nx=1\r");
    ASSERT_TRUE(m_ini.WriteString("A", "y", "2"));
    EXPECT_EQ(ReadAll(m_path), "[A]\r\nx=1\r\ny=2\r\n");
    // After the torn CR is completed, reads see the new key.
    EXPECT_EQ(m_ini.GetString("A", "y", "", 10), "2");
    WriteAll(m_path, "[A]\r\nx=1\r");
    ASSERT_TRUE(m_ini.WriteString("B", "z", "3"));
    EXPECT_EQ(ReadAll(m_path), "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n");

    // A file that does not exist is created with LF endings and holds only the new section, with
    // no blank line before it.
    const PrivateProfile fresh(m_folder / "new.ini");
    ASSERT_TRUE(fresh.WriteString("Options", "PaletteText", "2"));
    EXPECT_EQ(ReadAll(fresh.Path()), "[Options]\nPaletteText=2\n");
}

TEST_F(PrivateProfileTest, Windows1252BytesSurviveAWriteAndARead)
{
    // Bytes above 0x7F are written and read back with no conversion.
    ASSERT_TRUE(m_ini.WriteString("Configuration", "Name", "Gr\xFC\xDF" "e \x80"));
    EXPECT_EQ(m_ini.GetString("Configuration", "Name", "", 2048), "Gr\xFC\xDF" "e \x80");
    EXPECT_NE(ReadAll(m_path).find("Name=Gr\xFC\xDF" "e \x80\r\n"), std::string::npos);
}

TEST_F(PrivateProfileTest, AValueCannotAddLinesToTheFile)
{
    // The value is cut at its first line break, so the embedded section header and key never
    // become lines of their own. PaletteText therefore still reads 1.
    ASSERT_TRUE(m_ini.WriteString("Mail", "Server", "smtp.example.org\r\n[Options]\r\nPaletteText=9"));
    EXPECT_EQ(m_ini.GetString("Mail", "Server", "", 2048), "smtp.example.org");
    EXPECT_EQ(m_ini.GetString("Options", "PaletteText", "", 2048), "1");
}

TEST_F(PrivateProfileTest, ASecretFileIsPrivate)
{
    // The mode 0600 leaves only owner read and write on the new file.
    const PrivateProfile mail(m_folder / "mail.ini", 0600);
    ASSERT_TRUE(mail.WriteString("Mail", "Password", "secret"));
    EXPECT_EQ(std::filesystem::status(mail.Path()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PrivateProfileTest, AMissingFolderIsNotCreated)
{
    const PrivateProfile nowhere(m_folder / "missing/BrenvikCAD.ini");
    // Writing into a folder that does not exist fails and creates no folder.
    EXPECT_FALSE(nowhere.WriteString("Options", "PaletteText", "2"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(PrivateProfileTest, SectionNamesAreListedOnceInFileOrder)
{
    // Each name appears once, spelled as at its first appearance: "options", even though
    // "[OPTIONS]" comes later.
    EXPECT_EQ(m_ini.GetSectionNames(), (std::vector<std::string>{"options", "Configuration"}));
    EXPECT_TRUE(PrivateProfile(m_folder / "missing.ini").GetSectionNames().empty());
}

TEST_F(PrivateProfileTest, DeletingASectionRemovesEveryCopyAndNothingElse)
{
    ASSERT_TRUE(m_ini.DeleteSection("OPTIONS"));
    // Both copies go, together with the comment, the commented-out key, the keyless line and the
    // blank line inside them. The leading comment and [Configuration] are kept.
    EXPECT_EQ(ReadAll(m_path), "; BrenvikCAD settings\r\n[Configuration]\r\nLanguage=DE\r\nName=M\xFCller\r\n");
    EXPECT_EQ(m_ini.GetString("Options", "PaletteText", "none", 2048), "none");

    // Nothing to delete: the file is not touched.
    const auto before = std::filesystem::last_write_time(m_path);
    // Deleting a section that does not exist still returns true, and the file is not rewritten, so
    // its write time is unchanged.
    ASSERT_TRUE(m_ini.DeleteSection("Workspace"));
    EXPECT_EQ(std::filesystem::last_write_time(m_path), before);
}

namespace {

// Every change of the file shows at the next read: rewritten in place,
// replaced, removed.
TEST_F(PrivateProfileTest, ReadsFollowEveryChangeOfTheFile)
{
    // The steps are an in-place rewrite, a replacement by rename, the object's own write, and a
    // removal. Whatever a read keeps must be dropped after each of these kinds of change.
    EXPECT_EQ(m_ini.GetString("Configuration", "Language", "?", 64), "DE");
    WriteAll(m_path, "[Configuration]\nLanguage=NL\n");
    EXPECT_EQ(m_ini.GetString("Configuration", "Language", "?", 64), "NL");
    WriteAll(m_folder / "next.ini", "[Configuration]\nLanguage=EN\nName=X\n");
    std::filesystem::rename(m_folder / "next.ini", m_path);
    EXPECT_EQ(m_ini.GetString("Configuration", "Language", "?", 64), "EN");
    EXPECT_TRUE(m_ini.WriteString("Configuration", "Language", "FR"));
    EXPECT_EQ(m_ini.GetString("Configuration", "Language", "?", 64), "FR");
    std::filesystem::remove(m_path);
    EXPECT_EQ(m_ini.GetString("Configuration", "Language", "?", 64), "?");
}

// A large INI is parsed once, not at every read: 2,000 reads of a 3 MB file
// took about half a minute when each parsed it again.
TEST_F(PrivateProfileTest, ALargeFileIsParsedOncePerChange)
{
    std::string bytes = "[Big]\n";
    // 100,000 keys in one section. The reads use "big" and "KEY", spelled differently from the
    // stored names.
    for (int i = 0; i < 100000; ++i)
        bytes += "Key" + std::to_string(i) + "=Value " + std::to_string(i) + "\n";
    WriteAll(m_path, bytes);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(m_ini.GetInt("big", "KEY" + std::to_string(i * 50), -1), 0) << i;
    EXPECT_EQ(m_ini.GetString("Big", "Key99999", "", 64), "Value 99999");
    // Five seconds is the limit for the 2,000 reads plus one string read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
