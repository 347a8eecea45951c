/*
 * Loads a language file into g_LanguageTable and resolves keys and marked default texts against
 * it. Loading always clears the table first. UTF-16 files go through LoadUtf16, which trims and
 * re-encodes each line; any other file goes through Load8Bit, which keeps its bytes.
 * ccTranslateText decides whether a text is a key, a marked default or plain text, and ccLngLookup
 * supplies a visible "!(key)" placeholder for keys the table lacks.
 */
#include "ccLanguage.h"

#include "platform/CodePage.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "support/ccText.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

std::unordered_map<std::string, std::string> g_LanguageTable;
std::string g_strValueLanguage;

namespace {

// White space as the Unicode White_Space property has it (all in the BMP).
bool IsWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u16string_view TrimWhiteSpace(std::u16string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Utf16ToUtf8(std::u16string_view units)
{
    return platform::EncodeUtf8(platform::DecodeUtf16(units));
}

void StoreUtf16Line(std::u16string_view line)
{
    const auto tab = line.find(u'\t');
    if (tab == std::u16string_view::npos)
        return;
    std::string key = Utf16ToUtf8(TrimWhiteSpace(line.substr(0, tab)));
    std::string text = std::string(platform::kUtf8TextPrefix) + Utf16ToUtf8(TrimWhiteSpace(line.substr(tab + 1)));
    g_LanguageTable.insert_or_assign(std::move(key), std::move(text));
}

// `bytes` is the file after its byte-order mark; an odd last byte is ignored.
void LoadUtf16(std::string_view bytes)
{
    // Each pair of bytes is one little-endian code unit; with an odd byte count, size/2 drops the
    // last byte.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    const std::u16string_view text(units);
    std::size_t start = 0;
    // Only text followed by CR LF is stored, so a final line without a line break is never passed
    // to StoreUtf16Line.
    for (auto end = text.find(u"\r\n", start); end != std::u16string_view::npos; end = text.find(u"\r\n", start)) {
        StoreUtf16Line(text.substr(start, end - start));
        start = end + 2;
    }
}

void Load8Bit(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        // Without an LF the rest of the data is the last line, and the view is emptied so the loop
        // ends. A CR is dropped only when an LF followed it, so a last line ending in CR keeps
        // that CR.
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (lf != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        // Everything from the first NUL on is cut, including any TAB after it.
        line = line.substr(0, line.find('\0'));
        const auto tab = line.find('\t');
        if (tab != std::string_view::npos)
            g_LanguageTable.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
}

// Letters and digits with at most one '.': a plain file name that stays in
// the folder it is joined to.
bool IsSafeLanguageName(const std::string& name)
{
    const auto isAsciiAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    // The name needs at least one letter or digit, so "." alone is refused; ".." and "a.b.c" fail
    // the one-dot rule. No '/' or '\\' can pass, so the name cannot leave the folder.
    return std::any_of(name.begin(), name.end(), isAsciiAlnum) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return isAsciiAlnum(c) || c == '.'; }) &&
           std::count(name.begin(), name.end(), '.') <= 1;
}

std::string ReplaceKeyEscapes(std::string text, bool messageKey)
{
    if (messageKey) {
        ccReplaceAll(text, "\\n", "\n");
    } else {
        ccReplaceAll(text, "<CRLF>", "\r\n");
        ccReplaceAll(text, "<CR>", "\n\r");
        ccReplaceAll(text, "<LF>", "\n");
        ccReplaceAll(text, "<TAB>", "\t");
    }
    return text;
}

// "LI_" is the one message key spelled without the D
// ("LI_MSG_MAILSETTINGS_MISSING"); it must resolve like the others.
bool IsLanguageKey(std::string_view text)
{
    static constexpr std::string_view kPrefixes[] = {"LID_", "LI_", "DLG_", "PAGE_", "MENU_"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](std::string_view prefix) { return text.starts_with(prefix); });
}

bool IsMessageKey(std::string_view text) { return text.starts_with("LID_MSG_") || text.starts_with("LI_MSG_"); }

} // namespace

void ccLoadLanguageData(std::string_view bytes, bool eightBitOnly)
{
    g_LanguageTable.clear();
    if (!eightBitOnly && bytes.starts_with("\xFF\xFE"))
        LoadUtf16(bytes.substr(2));
    else
        Load8Bit(bytes);
}

void ccLoadLanguageFileFrom(const std::string& programFolder, const std::string& name)
{
    g_LanguageTable.clear();
    if (programFolder.empty() || !IsSafeLanguageName(name))
        return;
    // "DEU" becomes "DEU.LNG", while "DEU.TXT" is used as given.
    const std::string fileName = name.find('.') == std::string::npos ? name + ".LNG" : name;

    std::string bytes;
    if (platform::ReadFileBytes(platform::JoinPath(programFolder, fileName), bytes)) {
        ccLoadLanguageData(bytes, false);
        return;
    }
    std::string folder = programFolder;
    // Trailing slashes are stripped so that FolderOfPath gives the parent rather than the folder
    // itself; a lone "/" stays as it is.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string parent = platform::FolderOfPath(folder);
    if (!parent.empty() && platform::ReadFileBytes(platform::JoinPath(parent, fileName), bytes))
        ccLoadLanguageData(bytes, true);
}

void ccLoadLanguageFile(const std::string& name) { ccLoadLanguageFileFrom(GetProgramFolder(), name); }

std::string ccLngLookup(const char* key)
{
    // A null key is looked up as the empty key; a miss yields "!(" + key + ")", so missing texts
    // remain visible.
    const std::string k = key ? key : "";
    const auto found = g_LanguageTable.find(k);
    return found != g_LanguageTable.end() ? found->second : "!(" + k + ")";
}

std::string ccTranslateText(const char* text, bool* translated)
{
    const std::string_view value = text ? text : "";
    bool isTranslated = true;
    std::string result;
    if (IsLanguageKey(value)) {
        result = ReplaceKeyEscapes(ccLngLookup(text), IsMessageKey(value));
    } else if (const auto marker = value.find("[$"); marker != std::string_view::npos) {
        // The marker runs from "[$" to the end with surrounding white space trimmed, so "Text
        // [$KEY$] " gives "[$KEY$]", size 7, and the key "KEY".
        const std::string markerText = ccTrim(value.substr(marker));
        // A marker shorter than "[$$]" names the empty key.
        const std::string key(markerText.size() >= 4 ? markerText.substr(2, markerText.size() - 4) : "");
        result = ccLngLookup(key.c_str());
        // A miss is recognised by the placeholder text, so a table text equal to "!(KEY)" also
        // falls back to the default before the marker.
        if (result == "!(" + key + ")")
            result = ccTrimRight(value.substr(0, marker));
    } else {
        isTranslated = false;
        result = value;
    }
    if (translated)
        *translated = isTranslated;
    return result;
}

std::string ccGetLngText(const char* text) { return ccTranslateText(text, nullptr); }

std::string ccGetKeyValueText(const std::string& text, const char* key)
{
    const std::string_view wanted = key ? key : "";
    std::vector<std::string> lines;
    ccSplitString(lines, text, "\n");
    for (const std::string& line : lines) {
        const auto tab = line.find('\t');
        // The key must match the whole text before the first TAB; the value is everything after
        // that TAB.
        if (tab != std::string::npos && std::string_view(line).substr(0, tab) == wanted) {
            std::string value = line.substr(tab + 1);
            ccReplaceAll(value, "\xB6", "\r\n");
            return value;
        }
    }
    return {};
}

std::string ccGetMonthName(int month, bool shortForm)
{
    static constexpr std::array<std::array<const char*, 2>, 12> kKeys{{
        {"MONTH_JAN", "MONTH_JANUARY"},
        {"MONTH_FEB", "MONTH_FEBRUARY"},
        {"MONTH_MAR", "MONTH_MARCH"},
        {"MONTH_APR", "MONTH_APRIL"},
        {"MONTH_MAY", "MONTH_MAY"},
        {"MONTH_JUN", "MONTH_JUNE"},
        {"MONTH_JUL", "MONTH_JULY"},
        {"MONTH_AUG", "MONTH_AUGUST"},
        {"MONTH_SEP", "MONTH_SEPTEMBER"},
        {"MONTH_OCT", "MONTH_OCTOBER"},
        {"MONTH_NOV", "MONTH_NOVEMBER"},
        {"MONTH_DEC", "MONTH_DECEMBER"},
    }};
    if (month < 1 || month > 12)
        return "[Fehler]";
    // Month 3 reads kKeys[2], the short or long key according to shortForm, and that key goes
    // through ccLngLookup.
    return ccLngLookup(kKeys[month - 1][shortForm ? 0 : 1]);
}

std::string ccGetValueLanguage() { return g_strValueLanguage; }
