// Every language key the program's sources name must be in every shipped
// language file, and the program must show that file's sentence for it: a
// missing key shows as "!(KEY)", a key the lookup does not take as one shows
// raw.

#include "support/ccLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = BRENVIK_SOURCE_DIR;

// How the sources name a key: the places ("support/x.cpp:12"), and whether
// a literal is the key as a whole or a default text marks it ("Text [$KEY$]").
struct KeyUse {
    std::set<std::string> places;
    bool whole = false;
    bool marked = false;
};
using KeyUses = std::map<std::string, KeyUse>;
// Key families as the language files have them: "LID_", "LI_", "MONTH_"...
using Families = std::set<std::string>;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Literal {
    std::string text;
    std::size_t offset;
};

// The string literals of C++ source, outside comments and character literals.
std::vector<Literal> CppStringLiterals(const std::string& source)
{
    std::vector<Literal> literals;
    std::size_t i = 0;
    const std::size_t n = source.size();
    while (i < n) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            i = i == std::string::npos ? i : i + 2;
        } else if (c == '"' && i > 0 && source[i - 1] == 'R') {
            const auto open = source.find('(', i);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
            const auto end = source.find(close, open);
            if (end == std::string::npos)
                break;
            literals.push_back({source.substr(open + 1, end - open - 1), i});
            i = end + close.size();
        } else if (c == '"' || (c == '\'' && (i == 0 || !IsIdentifierChar(source[i - 1])))) {
            std::size_t j = i + 1;
            while (j < n && source[j] != c && source[j] != '\n')
                j += source[j] == '\\' ? 2 : 1;
            if (c == '"')
                literals.push_back({source.substr(i + 1, std::min(j, n) - i - 1), i});
            i = j + 1;
        } else {
            ++i;
        }
        if (i == std::string::npos)
            break;
    }
    return literals;
}

std::string TrimXmlSpace(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The double-quoted attribute values and the element texts of XML, outside
// comments.
std::vector<Literal> XmlLiterals(const std::string& source)
{
    std::vector<Literal> literals;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source.compare(i, 4, "<!--") == 0) {
            const auto end = source.find("-->", i + 4);
            i = end == std::string::npos ? source.size() : end + 3;
        } else if (source[i] == '"' || source[i] == '>') {
            const auto end = source.find(source[i] == '"' ? '"' : '<', i + 1);
            if (end == std::string::npos)
                break;
            literals.push_back({TrimXmlSpace(source.substr(i + 1, end - i - 1)), i + 1});
            i = source[i] == '"' ? end + 1 : end;
        } else {
            ++i;
        }
    }
    return literals;
}

bool IsKeyChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The text up to and including its first '_'.
std::string FamilyOf(std::string_view key)
{
    const auto underscore = key.find('_');
    return underscore == std::string_view::npos ? std::string() : std::string(key.substr(0, underscore + 1));
}

// Upper-case letters, digits and '_' in a family of keys, ending in a letter
// or a digit ("LID_" and "LID_MSG_" alone are prefixes, not keys). The
// families include those of the language files, so a key of any family the
// files hold is found, whatever the lookup makes of it.
bool IsLanguageKey(std::string_view text, const Families& families)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsKeyChar) && text.back() != '_' &&
           families.count(FamilyOf(text));
}

// A literal is a key when it is one as a whole; a marked default text names
// its key between "[$" and "$]".
void CollectKeys(const Literal& literal, const std::string& place, const Families& families, KeyUses& uses)
{
    const std::string& text = literal.text;
    if (IsLanguageKey(text, families)) {
        uses[text].places.insert(place);
        uses[text].whole = true;
    }
    for (auto open = text.find("[$"); open != std::string::npos; open = text.find("[$", open + 2)) {
        const auto close = text.find("$]", open + 2);
        const std::string key = text.substr(open + 2, close == std::string::npos ? 0 : close - open - 2);
        if (!key.empty() && std::all_of(key.begin(), key.end(), IsIdentifierChar)) {
            uses[key].places.insert(place);
            uses[key].marked = true;
        }
    }
}

std::vector<fs::path> ShippedLanguageFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSourceDir / "data")) {
        if (entry.is_regular_file() && entry.path().extension() == ".LNG")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Loads a shipped language file into the table: its sentences, as the
// loader reads them from the file.
void LoadShipped(const fs::path& file)
{
    ccLoadLanguageFileFrom(file.parent_path().string() + "/", file.filename().string());
}

// The families the files hold, and those the program names keys with even
// when no file holds one of them yet.
Families KeyFamilies()
{
    Families families{"LID_", "DLG_", "PAGE_", "MENU_", "MONTH_", "LISTBOX_"};
    for (const fs::path& file : ShippedLanguageFiles()) {
        LoadShipped(file);
        for (const auto& [key, text] : g_LanguageTable)
            families.insert(FamilyOf(key));
    }
    g_LanguageTable.clear();
    families.erase("");
    return families;
}

KeyUses KeysInSources()
{
    const Families families = KeyFamilies();
    static const char* const kFolders[] = {"platform", "support", "catalog", "document", "view",
                                           "app",      "panes",   "dialogs", "net",      "resources"};
    KeyUses uses;
    for (const char* folder : kFolders) {
        const fs::path root = kSourceDir / folder;
        if (!fs::is_directory(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            const bool isCpp = extension == ".h" || extension == ".cpp";
            const bool isXml = extension == ".xrc" || extension == ".xml";
            if (!entry.is_regular_file() || (!isCpp && !isXml))
                continue;
            const std::string source = ReadFile(entry.path());
            const std::string relative = fs::relative(entry.path(), kSourceDir).string();
            for (const Literal& literal : isCpp ? CppStringLiterals(source) : XmlLiterals(source)) {
                const auto line = 1 + std::count(source.begin(), source.begin() + literal.offset, '\n');
                CollectKeys(literal, relative + ":" + std::to_string(line), families, uses);
            }
        }
    }
    return uses;
}

// Line breaks and tabs, written or as the escapes the lookup turns into
// them, left out: what remains of a sentence must be shown as it stands.
std::string WithoutBreaks(std::string text)
{
    for (const char* escape : {"\\n", "<CRLF>", "<CR>", "<LF>", "<TAB>", "\r", "\n", "\t"}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape, at))
            text.erase(at, std::string_view(escape).size());
    }
    return text;
}

TEST(LanguageKeysTest, ScannerFindsKeysAndSkipsComments)
{
    const Families families{"LID_", "LISTBOX_", "MENU_", "MONTH_"};
    const std::string cpp = "// \"LID_IN_COMMENT\"\n/* \"DLG_IN_BLOCK\" */ f(\"LID_A\", '\"', \"LID_\", 1'000,\n"
                            "\"LID_MSG_\", \"Elemente [$LISTBOX_B$]\", R\"x(MENU_C)x\", \"MONTH_D\\\"\");";
    KeyUses uses;
    for (const Literal& literal : CppStringLiterals(cpp))
        CollectKeys(literal, "x", families, uses);
    std::set<std::string> keys;
    for (const auto& [key, use] : uses)
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"LID_A", "LISTBOX_B", "MENU_C"}));
    EXPECT_TRUE(uses["LID_A"].whole && !uses["LID_A"].marked);
    EXPECT_TRUE(uses["LISTBOX_B"].marked && !uses["LISTBOX_B"].whole);

    // Only families of the language files: an environment variable is no key.
    uses.clear();
    for (const Literal& literal :
         XmlLiterals("<!-- <label>LID_X</label> --><label> DLG_Y </label><o a=\"PAGE_Z\"/><v>XDG_DATA_HOME</v>"))
        CollectKeys(literal, "x", {"LID_", "DLG_", "PAGE_"}, uses);
    EXPECT_EQ(uses.size(), 2u);
    EXPECT_TRUE(uses.count("DLG_Y") && uses.count("PAGE_Z"));
}

TEST(LanguageKeysTest, EveryKeyOfTheSourcesIsInEveryLanguageFile)
{
    const KeyUses uses = KeysInSources();
    ASSERT_TRUE(uses.count("MONTH_MAY")) << "the scan found none of the month keys";
    const std::vector<fs::path> files = ShippedLanguageFiles();
    ASSERT_FALSE(files.empty());

    for (const fs::path& file : files) {
        LoadShipped(file);
        std::string missing;
        for (const auto& [key, use] : uses) {
            if (!g_LanguageTable.count(key))
                missing += "\n  " + key + " (" + *use.places.begin() + ")";
        }
        EXPECT_TRUE(missing.empty()) << file.filename().string() << " lacks:" << missing;
    }
    g_LanguageTable.clear();
}

// What the user sees for a key is the file's sentence, compared with the
// sentence itself rather than with another call of the lookup. Month names
// and the list's group texts are read from the table as they stand
// (ccGetMonthName, the list's group rows), so only their presence counts.
TEST(LanguageKeysTest, EveryKeyOfTheSourcesShowsTheSentenceOfEveryLanguageFile)
{
    const KeyUses uses = KeysInSources();
    ASSERT_TRUE(uses.count("LI_MSG_MAILSETTINGS_MISSING")) << "the scan missed the mail settings message";
    const std::vector<fs::path> files = ShippedLanguageFiles();
    std::set<std::string> languages;
    for (const fs::path& file : files)
        languages.insert(file.stem().string());
    ASSERT_EQ(languages, (std::set<std::string>{"DE", "EN", "NL"}));

    for (const fs::path& file : files) {
        LoadShipped(file);
        std::string wrong;
        for (const auto& [key, use] : uses) {
            const auto sentence = g_LanguageTable.find(key);
            if (sentence == g_LanguageTable.end())
                continue;  // reported by the test above
            const std::string family = FamilyOf(key);
            if (use.whole && family != "MONTH_" && family != "LISTBOX_" &&
                WithoutBreaks(ccGetLngText(key.c_str())) != WithoutBreaks(sentence->second))
                wrong += "\n  " + key + " shows \"" + ccGetLngText(key.c_str()) + "\"";
            if (use.marked && ccGetLngText(("Default [$" + key + "$]").c_str()) != sentence->second)
                wrong += "\n  [$" + key + "$] shows \"" + ccGetLngText(("Default [$" + key + "$]").c_str()) + "\"";
        }
        EXPECT_TRUE(wrong.empty()) << file.filename().string() << ":" << wrong;
    }
    g_LanguageTable.clear();
}

// A shipped 8-bit file holds Windows-1252; UTF-8 sequences mean it was saved
// in the wrong encoding.
TEST(LanguageKeysTest, EightBitLanguageFilesHoldNoUtf8)
{
    for (const fs::path& file : ShippedLanguageFiles()) {
        const std::string bytes = ReadFile(file);
        if (bytes.starts_with("\xFF\xFE"))
            continue;
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
            const auto lead = static_cast<unsigned char>(bytes[i]);
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if ((lead == 0xC2 || lead == 0xC3) && next >= 0x80 && next <= 0xBF) {
                const auto line = 1 + std::count(bytes.begin(), bytes.begin() + i, '\n');
                ADD_FAILURE() << file.filename().string() << " line " << line << " looks like UTF-8";
                break;
            }
        }
    }
}

} // namespace
