/*
 * Checks the language support: loading key-tab-text lines from UTF-16 or 8-bit data and files into
 * the global g_LanguageTable, looking keys up, translating texts that carry a key or a [$...$]
 * marker, naming months, and picking a line out of key-value text. The file fixture builds a
 * temporary root with a prog subfolder that serves as the program folder and removes it
 * afterwards. Every fixture clears the table on teardown because it is global and would otherwise
 * carry over into the next test.
 */
#include "support/ccLanguage.h"

#include "platform/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using Table = std::map<std::string, std::string>;

// A UTF-16LE language file with its byte-order mark.
std::string Utf16File(std::u16string_view text)
{
    // Each 16-bit unit is written low byte first after the mark, so the loader sees little-endian
    // data.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Copies the global table into a std::map, so whole tables compare with == and print in key order.
Table CurrentTable() { return Table(g_LanguageTable.begin(), g_LanguageTable.end()); }

void Load8Bit(const std::string& bytes) { ccLoadLanguageData(bytes, false); }

class ccLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { g_LanguageTable.clear(); }
};

// A temporary folder <root>/prog/ that stands for the program folder.
class ccLanguageFileTest : public ccLanguageTest {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "ccLanguageTest.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // The subfolder a exists so that the name a/b finds a real file, prog/a/b; loading nothing
        // then shows that the slash was rejected, not that the file was missing.
        fs::create_directories(m_root / "prog" / "a");
    }
    void TearDown() override
    {
        // Resets the program folder that LoadsFromTheProgramFolder sets, so that later tests do
        // not look in a deleted folder.
        platform::SetProgramFolderForTesting("");
        fs::remove_all(m_root);
        ccLanguageTest::TearDown();
    }

    void Write(const std::string& relativePath, const std::string& bytes) const
    {
        std::ofstream out(m_root / relativePath, std::ios::binary);
        out << bytes;
    }

    // The loader is given the folder path with a trailing separator.
    std::string ProgramFolder() const { return (m_root / "prog").string() + "/"; }

    fs::path m_root;
};

// file is the name on disk; it differs from name when the loader is expected to add .LNG itself.
struct FileCase {
    const char* description;
    std::optional<std::string> inProgramFolder; // written as prog/<file>
    std::optional<std::string> inParentFolder;  // written as <root>/<file>
    std::string file;
    std::string name; // passed to the loader
    Table expected;
};

TEST_F(ccLanguageFileTest, LoadsFilesByForm)
{
    // UTF-16 text is trimmed, converted and comes back with a "UTF8_" prefix, while 8-bit text
    // keeps its blanks and bytes. In UTF-16 a line needs CR LF to count, but the last 8-bit line
    // counts without one. The program folder wins over its parent, and the parent copy is read as
    // 8-bit. Names with a slash, a backslash, "..", two dots or nothing before the dot load
    // nothing.
    const std::vector<FileCase> cases = {
        {"UTF-16: trimmed, converted, unterminated last line dropped",
         Utf16File(u"  LID_A \t Text \r\nLID_B\tx\ty \r\nno tab\r\nLID_\u00C4\t\u041C\u0438\u0440\r\n"
                   u"LID_LF\ta\nb\rc\r\nLID_LAST\tnot ended"),
         std::nullopt,
         "DE.LNG",
         "DE",
         {{"LID_A", "UTF8_Text"},
          {"LID_B", "UTF8_x\ty"},
          {"LID_\xC3\x84", "UTF8_\xD0\x9C\xD0\xB8\xD1\x80"},
          {"LID_LF", "UTF8_a\nb\rc"}}},
        {"UTF-16: one line without CR LF loads nothing", Utf16File(u"LID_A\tText"), std::nullopt, "DE.LNG", "DE", {}},
        {"UTF-16: odd last byte ignored", Utf16File(u"LID_A\tT\r\n") + "\x41", std::nullopt, "DE.LNG", "DE",
         {{"LID_A", "UTF8_T"}}},
        {"8-bit: blanks kept, CR LF dropped, lone CR kept, cut at NUL, last line without end",
         "  LID_A \t Text \r\nLID_U\tGr\xF6\xDF" "e\r\nLID_CR\ta\rb\r\nLID_NUL\tab\0cd\r\nno\0\ttab\nLID_LAST\tend\r"s,
         std::nullopt,
         "EN.LNG",
         "EN",
         {{"  LID_A ", " Text "},
          {"LID_U", "Gr\xF6\xDF" "e"},
          {"LID_CR", "a\rb"},
          {"LID_NUL", "ab"},
          {"LID_LAST", "end\r"}}},
        {"8-bit: later duplicate wins", "LID_A\tfirst\r\nLID_A\tsecond\r\n", std::nullopt, "EN.LNG", "EN",
         {{"LID_A", "second"}}},
        {"UTF-16: later duplicate wins", Utf16File(u"LID_A\tfirst\r\nLID_A\tsecond\r\n"), std::nullopt, "EN.LNG",
         "EN", {{"LID_A", "UTF8_second"}}},
        {"empty key stored", "\tempty key\r\n", std::nullopt, "EN.LNG", "EN", {{"", "empty key"}}},
        {"name with a dot used unchanged", "LID_A\ttxt\r\n", std::nullopt, "EN.TXT", "EN.TXT", {{"LID_A", "txt"}}},
        {"program folder before parent folder", "LID_A\tprogram\r\n", "LID_A\tparent\r\n", "EN.LNG", "EN",
         {{"LID_A", "program"}}},
        {"parent folder read as 8-bit despite FF FE", std::nullopt, "\xFF\xFE\r\nLID_P\tparent\r\n", "EN.LNG", "EN",
         {{"LID_P", "parent"}}},
        {"UTF-16 file in the parent folder gives no garbage keys", std::nullopt,
         Utf16File(u"LID_P\tparent\r\n"), "EN.LNG", "EN", {}},
        {"missing file", std::nullopt, std::nullopt, "EN.LNG", "FR", {}},
        {"name leaving the folder loads nothing", std::nullopt, "LID_X\tx\r\n", "x", "../x", {}},
        {"name with a slash loads nothing", "LID_X\tx\r\n", std::nullopt, "a/b", "a/b", {}},
        {"name with a backslash loads nothing", "LID_X\tx\r\n", std::nullopt, "a\\b", "a\\b", {}},
        {"name with two dots loads nothing", "LID_X\tx\r\n", std::nullopt, "EN.LNG.x", "EN.LNG.x", {}},
        {"name of only a dot loads nothing", std::nullopt, std::nullopt, ".LNG", ".", {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Each case starts from a fresh folder, so files from earlier rows cannot be found.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "prog" / "a");
        if (c.inProgramFolder)
            Write("prog/" + c.file, *c.inProgramFolder);
        if (c.inParentFolder)
            Write(c.file, *c.inParentFolder);
        // The sentinel entry shows that each load replaces the whole table, even a load that finds
        // nothing, rather than adding to it.
        g_LanguageTable = {{"OLD", "entry"}};

        ccLoadLanguageFileFrom(ProgramFolder(), c.name);

        EXPECT_EQ(CurrentTable(), c.expected);
    }
}

TEST_F(ccLanguageFileTest, LoadsFromTheProgramFolder)
{
    Write("prog/EN.LNG", "LID_A\tfrom program folder\r\n");
    platform::SetProgramFolderForTesting(ProgramFolder());

    // Unlike ccLoadLanguageFileFrom, this call takes its folder from the platform setting made
    // just above.
    ccLoadLanguageFile("EN");

    EXPECT_EQ(ccGetLngText("LID_A"), "from program folder");
}

TEST_F(ccLanguageTest, MissingKeyShowsTheKey)
{
    g_LanguageTable = {{"LID_A", "a"}, {"", "empty"}};
    EXPECT_EQ(ccLngLookup("LID_A"), "a");
    // Keys are case-sensitive, and a missing key comes back wrapped as !(key).
    EXPECT_EQ(ccLngLookup("lid_a"), "!(lid_a)");
    EXPECT_EQ(ccLngLookup(""), "empty");
    g_LanguageTable.clear();
    EXPECT_EQ(ccGetLngText("LID_X"), "!(LID_X)");
}

struct TranslateCase {
    const char* text;
    std::string expected;
    bool translated;
};

void ExpectTranslations(const std::vector<TranslateCase>& cases)
{
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.text);
        bool translated = !c.translated;
        // translated starts opposite to the expected flag, so the test proves that ccTranslateText
        // writes it either way; ccGetLngText must return the same text.
        EXPECT_EQ(ccTranslateText(c.text, &translated), c.expected);
        EXPECT_EQ(translated, c.translated);
        EXPECT_EQ(ccGetLngText(c.text), c.expected);
    }
}

TEST_F(ccLanguageTest, KeysApplyTheirEscapes)
{
    Load8Bit("LID_MSG_A\ta\\nb<CR>c\r\n"
             "LID_A\ta\\nb\r\n"
             "LID_CR\tx<CR>y\r\n"
             "LID_ALL\t1<CRLF>2<LF>3<TAB>4<CR>\r\n"
             "DLG_D\td<TAB>\r\n"
             "PAGE_P\tp<LF>\r\n"
             "MENU_M\tm<CRLF>\r\n"
             "LI_MSG_B\tb\\nc<LF>\r\n");
    // Keys starting LID_MSG_ or LI_MSG_ turn backslash-n into a newline and leave the angle tags
    // alone. Other LID_, DLG_, PAGE_ and MENU_ keys turn <CRLF>, <LF>, <TAB> and <CR> into control
    // characters and leave backslash-n alone; <CR> gives LF then CR. A missing key still gets its
    // escapes applied inside the !(...) wrapper.
    ExpectTranslations({
        {"LID_MSG_A", "a\nb<CR>c", true},
        {"LI_MSG_B", "b\nc<LF>", true},
        {"LID_A", "a\\nb", true},
        {"LID_CR", "x\n\ry", true},
        {"LID_ALL", "1\r\n2\n3\t4\n\r", true},
        {"DLG_D", "d\t", true},
        {"PAGE_P", "p\n", true},
        {"MENU_M", "m\r\n", true},
        {"LID_MISSING<TAB>\\n", "!(LID_MISSING\t\\n)", true},
        {"LID_MSG_MISSING\\n<TAB>", "!(LID_MSG_MISSING\n<TAB>)", true},
    });
}

TEST_F(ccLanguageTest, MarkedTextGivesRawTableTextOrDefault)
{
    ccLoadLanguageData(Utf16File(u"LISTBOX_GROUP_ELEMENT\t\u00C4l<TAB>\\n\r\n"), false);
    // The key sits between [$ and $]. When found, its table text comes back raw, escapes
    // untouched; when missing, the text before the marker comes back with its trailing blanks cut.
    // An unclosed marker runs to the end of the text, and [$$] asks for the empty key.
    ExpectTranslations({
        {"Element [$LISTBOX_GROUP_ELEMENT$]", "UTF8_\xC3\x84l<TAB>\\n", true},
        {"Elemente \t [$LISTBOX_GROUP_ELEMENTS$] ", "Elemente", true},
        {" x [$", " x", true},
        {"abc [$x", "abc", true},
        {"[$$]", "", true},
    });

    g_LanguageTable = {{"", "empty key"}};
    ExpectTranslations({
        {"abc [$", "empty key", true},
        {"abc [$$]", "empty key", true},
    });
}

TEST_F(ccLanguageTest, OtherTextsComeBackUnchanged)
{
    // Lowercase texts, texts with a leading blank and plain texts are not treated as keys, even
    // when the table holds them; a LISTBOX_GROUP_ name without a marker is not translated either.
    // A null text gives an empty string and clears the flag.
    g_LanguageTable = {{"lid_x", "no"}, {" LID_X", "no"}, {"LISTBOX_GROUP_EMPTY", "no"}, {"Plain", "no"}};
    ExpectTranslations({
        {"lid_x", "lid_x", false},
        {" LID_X", " LID_X", false},
        {"LISTBOX_GROUP_EMPTY", "LISTBOX_GROUP_EMPTY", false},
        {"Plain", "Plain", false},
        {"", "", false},
    });
    bool translated = true;
    EXPECT_EQ(ccTranslateText(nullptr, &translated), "");
    EXPECT_FALSE(translated);
}

TEST_F(ccLanguageTest, MonthNames)
{
    // Short forms use three-letter keys such as MONTH_JAN and long forms the full name; May uses
    // MONTH_MAY for both. Months outside 1 to 12 give a fixed error text instead of a key.
    g_LanguageTable = {{"MONTH_JAN", "Jan"}, {"MONTH_JANUARY", "Januar"}, {"MONTH_MAY", "Mai"},
                       {"MONTH_DECEMBER", "Dezember"}};
    const struct {
        int month;
        bool shortForm;
        std::string expected;
    } cases[] = {
        {1, true, "Jan"},          {1, false, "Januar"},         {5, true, "Mai"},
        {5, false, "Mai"},         {12, false, "Dezember"},      {12, true, "!(MONTH_DEC)"},
        {9, false, "!(MONTH_SEPTEMBER)"}, {0, true, "[Fehler]"}, {13, false, "[Fehler]"},
        {-1, true, "[Fehler]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(ccGetMonthName(c.month, c.shortForm), c.expected);
    }
}

TEST_F(ccLanguageTest, KeyValueTextPicksTheFirstMatchingLine)
{
    // Lines split at LF, and a line matches when the part before its first tab equals the wanted
    // key; the first match wins. The \xB6 byte becomes CR LF, and the CR before the DE line's LF
    // stays. FR has no tab and "IT x" has a blank in its key, so neither matches; the empty key
    // matches the line that starts with a tab.
    const std::string text = "DE\tHallo\xB6Welt\r\nEN\tHello\nEN\tsecond\nFR\n\tnone\nIT x\tno";
    EXPECT_EQ(ccGetKeyValueText(text, "DE"), "Hallo\r\nWelt\r");
    EXPECT_EQ(ccGetKeyValueText(text, "EN"), "Hello");
    EXPECT_EQ(ccGetKeyValueText(text, "FR"), "");
    EXPECT_EQ(ccGetKeyValueText(text, "IT"), "");
    EXPECT_EQ(ccGetKeyValueText(text, ""), "none");
    EXPECT_EQ(ccGetKeyValueText("", "DE"), "");
}

// Nothing here sets a value language, so it reads empty.
TEST_F(ccLanguageTest, ValueLanguageStaysEmpty) { EXPECT_EQ(ccGetValueLanguage(), ""); }

} // namespace
