// Every language key the program's sources name must be in every shipped
// language file; a missing one shows as "!(KEY)" on screen.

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

// Key -> the places that name it ("support/x.cpp:12").
using KeyUses = std::map<std::string, std::set<std::string>>;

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

// A prefix, then upper-case letters, digits and '_' ending in a letter or a
// digit ("LID_" and "LID_MSG_" alone are prefixes, not keys).
bool IsLanguageKey(std::string_view text)
{
    static constexpr std::string_view kPrefixes[] = {"LID_", "DLG_", "PAGE_", "MENU_", "MONTH_", "LISTBOX_"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](std::string_view prefix) { return text.starts_with(prefix); }) &&
           std::all_of(text.begin(), text.end(), IsKeyChar) && text.back() != '_';
}

// A literal is a key when it is one as a whole; a marked default text names
// its key between "[$" and "$]".
void CollectKeys(const Literal& literal, const std::string& place, KeyUses& uses)
{
    const std::string& text = literal.text;
    if (IsLanguageKey(text))
        uses[text].insert(place);
    for (auto open = text.find("[$"); open != std::string::npos; open = text.find("[$", open + 2)) {
        const auto close = text.find("$]", open + 2);
        const std::string key = text.substr(open + 2, close == std::string::npos ? 0 : close - open - 2);
        if (!key.empty() && std::all_of(key.begin(), key.end(), IsIdentifierChar))
            uses[key].insert(place);
    }
}

KeyUses KeysInSources()
{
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
                CollectKeys(literal, relative + ":" + std::to_string(line), uses);
            }
        }
    }
    return uses;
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

TEST(LanguageKeysTest, ScannerFindsKeysAndSkipsComments)
{
    const std::string cpp = "// \"LID_IN_COMMENT\"\n/* \"DLG_IN_BLOCK\" */ f(\"LID_A\", '\"', \"LID_\", 1'000,\n"
                            "\"LID_MSG_\", \"Elemente [$LISTBOX_B$]\", R\"x(MENU_C)x\", \"MONTH_D\\\"\");";
    KeyUses uses;
    for (const Literal& literal : CppStringLiterals(cpp))
        CollectKeys(literal, "x", uses);
    std::set<std::string> keys;
    for (const auto& [key, places] : uses)
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"LID_A", "LISTBOX_B", "MENU_C"}));

    uses.clear();
    for (const Literal& literal : XmlLiterals("<!-- <label>LID_X</label> --><label> DLG_Y </label><o a=\"PAGE_Z\"/>"))
        CollectKeys(literal, "x", uses);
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
        ccLoadLanguageFileFrom(file.parent_path().string() + "/", file.filename().string());
        std::string missing;
        for (const auto& [key, places] : uses) {
            if (!g_LanguageTable.count(key))
                missing += "\n  " + key + " (" + *places.begin() + ")";
        }
        EXPECT_TRUE(missing.empty()) << file.filename().string() << " lacks:" << missing;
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
