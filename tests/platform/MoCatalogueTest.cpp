/*
 * Tests BuildMoCatalogue, which turns a map of translations into .mo bytes. ReadMo parses the
 * result back into pairs in file order, so the tests can check the header entry and the entry
 * order. The second test hands the file to gettext's msgunfmt through CommandOutput.
 */
#include "platform/MoCatalogue.h"

#include "PdfPages.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

using platform::BuildMoCatalogue;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const std::string kHeader = "Content-Type: text/plain; charset=UTF-8\n";

// Builds a little-endian word by shifting in the highest-addressed byte first; bytes 01 02 03 04
// give 0x04030201. at() throws rather than read past the end.
uint32_t ReadU32(const std::string& mo, uint32_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(mo.at(offset + i));
    return value;
}

// The entries of a little-endian .mo file without a hash table, in file order.
Entries ReadMo(const std::string& mo)
{
    EXPECT_EQ(ReadU32(mo, 0), 0x950412deu);
    EXPECT_EQ(ReadU32(mo, 4), 0u) << "revision";
    EXPECT_EQ(ReadU32(mo, 20), 0u) << "hash table size";
    // Each table entry is 8 bytes, a length and then an offset. The text must be followed by a
    // zero byte that the length does not count.
    const auto text = [&](uint32_t table, uint32_t index) {
        const uint32_t length = ReadU32(mo, table + 8 * index);
        const uint32_t offset = ReadU32(mo, table + 8 * index + 4);
        EXPECT_EQ(mo.at(offset + length), '\0');
        return mo.substr(offset, length);
    };
    Entries entries;
    // The entry count is at offset 8. The offsets of the original and translated tables are at 12
    // and 16.
    for (uint32_t i = 0; i < ReadU32(mo, 8); ++i)
        entries.emplace_back(text(ReadU32(mo, 12), i), text(ReadU32(mo, 16), i));
    return entries;
}

TEST(MoCatalogue, EntriesReadBackInByteOrderAfterTheHeader)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> translations;
        Entries expected;
    } cases[] = {
        {"nothing but the header", {}, {{"", kHeader}}},
        {"a given header is replaced", {{"", "Content-Type: text/plain; charset=CP1252\n"}}, {{"", kHeader}}},
        // Byte order, not the locale's: '&' < 'C' < 'a' < any byte of a
        // multi-byte UTF-8 character.
        {"byte order",
         {{"\xC3\x84rger", "x"}, {"abc", "\xC3\xA4" "bc"}, {"Cancel", "Abbrechen"}, {"&Yes", "&Ja"}},
         {{"", kHeader}, {"&Yes", "&Ja"}, {"Cancel", "Abbrechen"}, {"abc", "\xC3\xA4" "bc"}, {"\xC3\x84rger", "x"}}},
        {"an empty translation stays", {{"%s Error", ""}}, {{"", kHeader}, {"%s Error", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMo(BuildMoCatalogue(c.translations)), c.expected) << c.name;
}

// gettext's own reader takes the catalogue as a valid .mo file.
TEST(MoCatalogue, GettextReadsIt)
{
    testing_support::TempFolder folder;
    const std::string path = folder / "texts.mo";
    std::ofstream(path, std::ios::binary)
        << BuildMoCatalogue({{"&Yes", "&Ja"}, {"Select a file", "Datei ausw\xC3\xA4hlen"}});
    // stderr is merged into the output, so any complaint from msgunfmt fails the comparison.
    EXPECT_EQ(testing_support::CommandOutput("msgunfmt '" + path + "' 2>&1"),
              "msgid \"\"\n"
              "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
              "\n"
              "msgid \"&Yes\"\n"
              "msgstr \"&Ja\"\n"
              "\n"
              "msgid \"Select a file\"\n"
              "msgstr \"Datei ausw\xC3\xA4hlen\"\n");
}

} // namespace
