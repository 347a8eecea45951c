/*
 * Checks how CVersionInfo finds the product version block in a program image and formats it. Load
 * reads a file by path, where the empty path means the running test program, and LoadFromImage
 * takes bytes already in memory, here ELF images built with one named section. GetProductVersion
 * then takes a block name, a printf-style format with one %s, whether to turn comma lists into
 * dotted form, and whether to append the Comments value. The failure cases shown all expect the
 * text "unknown" in place of a version: wrong block, missing section, non-program file, directory,
 * endless device and truncated image.
 */
#include "platform/CVersionInfo.h"

#include "platform/FileBytes.h"

#include "ElfImageBuilder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

using testing_support::BuildElfImage;

namespace {

constexpr const char* kBlock = "040704b0";

// A file that cannot be opened gives an empty string, since the stream iterators then see end of
// input at once.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A version section from (query path, value) pairs, each NUL-terminated.
std::string VersionSection(const std::vector<std::pair<std::string, std::string>>& values)
{
    // A char '\0' added to a std::string is kept as a byte, unlike a NUL inside a string literal,
    // so the pair {"a","1"} yields the four bytes a, NUL, 1, NUL.
    std::string out;
    for (const auto& [key, value] : values)
        out += key + '\0' + value + '\0';
    return out;
}

// Path("Comments") gives the full query path of that name under the test block, the key form that
// VersionSection stores.
std::string Path(const char* name) { return std::string("\\StringFileInfo\\040704b0\\") + name; }

// Wraps a raw section body in an ELF image under the name .bvk_verinfo, loads it from memory and
// asks for the dotted version with a bare "%s", so each case compares only the version text and
// the optional comment.
std::string VersionOfImage(const std::string& section, bool withComments = false)
{
    CVersionInfo info;
    info.LoadFromImage(BuildElfImage({{".bvk_verinfo", section}}));
    return info.GetProductVersion(kBlock, "%s", true, withComments);
}

TEST(CVersionInfo, ReadsTheBlockBuiltIntoAProgram)
{
    struct Case {
        const char* file;
        const char* block;
        const char* format;
        bool dotted;
        bool withComments;
        const char* expected;
    };
    // The undotted row shows the fixture stores "2, 1, 0, 3", which dotted form prints as 2.1.0.3.
    // A comment joins with " - ", and the block name matches in either letter case. A foreign
    // block, an unversioned program, a text file, a missing path, a directory and /dev/zero each
    // give unknown, which the format still wraps.
    const Case cases[] = {
        {BRENVIK_FIXTURE_VERSIONED, kBlock, "%s", true, false, "2.1.0.3"},
        {BRENVIK_FIXTURE_VERSIONED, kBlock, "%s", false, false, "2, 1, 0, 3"},
        {BRENVIK_FIXTURE_VERSIONED, kBlock, "%s", true, true, "2.1.0.3 - Test build"},
        {BRENVIK_FIXTURE_VERSIONED, kBlock, "Version %s", true, true, "Version 2.1.0.3 - Test build"},
        {BRENVIK_FIXTURE_VERSIONED, "040704B0", "%s", true, false, "2.1.0.3"},
        {BRENVIK_FIXTURE_VERSIONED, "040904b0", "%s", true, true, "unknown"},
        {BRENVIK_FIXTURE_UNVERSIONED, kBlock, "%s", true, true, "unknown"},
        {BRENVIK_FIXTURE_UNVERSIONED, kBlock, "Version %s", true, false, "Version unknown"},
        {BRENVIK_SOURCE_DIR "/CMakeLists.txt", kBlock, "%s", true, true, "unknown"},
        {BRENVIK_SOURCE_DIR "/no such file", kBlock, "%s", true, true, "unknown"},
        {BRENVIK_SOURCE_DIR, kBlock, "%s", true, true, "unknown"},
        {"/dev/zero", kBlock, "%s", true, true, "unknown"},
    };
    for (const Case& c : cases) {
        CVersionInfo info;
        info.Load(c.file);
        EXPECT_EQ(info.GetProductVersion(c.block, c.format, c.dotted, c.withComments), c.expected)
            << c.file << " " << c.block << " " << c.format;
    }
}

TEST(CVersionInfo, EmptyFileNameReadsTheRunningProgram)
{
    // The test program carries a block of its own (tests/fixtures/CMakeLists.txt).
    CVersionInfo info;
    // An empty path is read as the test program itself, not as a missing file.
    info.Load("");
    EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, false), "0.0.7.1");
}

#ifdef BRENVIK_PROGRAM_FILE
// Built only when the build supplies the program path; ties the program's own block to the project
// version string.
TEST(CVersionInfo, BuiltProgramReportsTheProjectVersion)
{
    CVersionInfo info;
    info.Load(BRENVIK_PROGRAM_FILE);
    EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, false), BRENVIK_PROJECT_VERSION);
}
#endif

TEST(CVersionInfo, LoadReplacesEarlierData)
{
    CVersionInfo info;
    info.Load(BRENVIK_FIXTURE_VERSIONED);
    // The second load must drop the first file's values; if it kept them, the unversioned file
    // would still report 2.1.0.3.
    info.Load(BRENVIK_FIXTURE_UNVERSIONED);
    EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, true), "unknown");
}

TEST(CVersionInfo, TruncatedProgramGivesUnknown)
{
    const std::string whole = ReadFile(BRENVIK_FIXTURE_VERSIONED);
    // A failed read would give an empty string and make every cut below the zero-length one, so
    // the size is checked first.
    ASSERT_GT(whole.size(), 1000u);
    // The lengths run from nothing, through a few header bytes, to half the file and to all but
    // its last byte; each cut must give unknown rather than a read past the bytes given.
    for (std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{64}, whole.size() / 2, whole.size() - 1}) {
        CVersionInfo info;
        info.LoadFromImage(std::string_view(whole).substr(0, length));
        EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, true), "unknown") << length;
    }
    // The same through a file.
    testing_support::TempFolder folder;
    // The temporary stream writes and closes within this statement, so the file is complete before
    // Load opens it.
    std::ofstream(folder / "cut", std::ios::binary) << whole.substr(0, whole.size() - 1);
    CVersionInfo info;
    info.Load(folder / "cut");
    EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, false), "unknown");
}

// A program far larger than any file read whole (a hole after its last
// byte): the version is found all the same, as only the headers and the
// version section are read.
TEST(CVersionInfo, LargeProgramReportsItsVersion)
{
    testing_support::TempFolder folder;
    std::ofstream(folder / "large", std::ios::binary) << ReadFile(BRENVIK_FIXTURE_VERSIONED);
    // The cast comes before the doubling, so the product is computed in off_t.
    ASSERT_EQ(truncate((folder / "large").c_str(), static_cast<off_t>(platform::kMaxFileBytes) * 2), 0);
    CVersionInfo info;
    info.Load(folder / "large");
    EXPECT_EQ(info.GetProductVersion(kBlock, "%s", true, false), "2.1.0.3");
}

TEST(CVersionInfo, SectionLayouts)
{
    struct Case {
        const char* what;
        std::string section;
        bool withComments;
        std::string expected;
    };
    const std::string version = VersionSection({{Path("ProductVersion"), "1, 0, 5, 1"}});
    // The rows pin the parser's rules. NUL runs before, between and after pairs are skipped, and
    // the first of two equal keys wins. A key whose value has no closing NUL is dropped. A comment
    // alone still follows unknown, an empty value stays empty rather than unknown, and blanks
    // around the numbers vanish. The last row's comment comes back as single-byte text, with ? for
    // the one character it cannot hold.
    const Case cases[] = {
        {"plain", version, false, "1.0.5.1"},
        {"padding before, between and after pairs",
         std::string(3, '\0') + version + std::string(2, '\0') +
             VersionSection({{Path("Comments"), "c"}}) + std::string(5, '\0'),
         true, "1.0.5.1 - c"},
        {"first of two equal paths wins", version + VersionSection({{Path("ProductVersion"), "9"}}), false,
         "1.0.5.1"},
        {"unterminated tail ignored", version + Path("Comments") + '\0' + "cut", true, "1.0.5.1"},
        {"path without value", Path("ProductVersion"), false, "unknown"},
        {"comment without version", VersionSection({{Path("Comments"), "only"}}), true, "unknown - only"},
        {"comment not asked for", VersionSection({{Path("Comments"), "only"}}), false, "unknown"},
        {"empty version value", VersionSection({{Path("ProductVersion"), ""}}), false, ""},
        {"blanks anywhere", VersionSection({{Path("ProductVersion"), " 3 ,4, 5 "}}), false, "3.4.5"},
        {"value of another name", VersionSection({{Path("FileDescription"), "x"}}), true, "unknown"},
        {"UTF-8 value as program text",
         version + VersionSection({{Path("Comments"), "Pr\xC3\xBC" "fung \xE2\x82\xAC \xD0\x96"}}), true,
         "1.0.5.1 - Pr\xFC" "fung \x80 ?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionOfImage(c.section, c.withComments), c.expected) << c.what;
}

TEST(CVersionInfo, UndottedKeepsTheTextAsWritten)
{
    CVersionInfo info;
    info.LoadFromImage(BuildElfImage({{".bvk_verinfo", VersionSection({{Path("ProductVersion"), " 3 ,4"}})}}));
    // Undotted output keeps the stored blanks and commas, where the dotted "blanks anywhere" row
    // drops them.
    EXPECT_EQ(info.GetProductVersion(kBlock, "[%s]", false, false), "[ 3 ,4]");
}

} // namespace
