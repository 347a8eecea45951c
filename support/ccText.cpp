/*
 * Byte-wise helpers for Windows-1252 program text; the HTML, CSV and trimming helpers are built on
 * ccReplaceAll and ccTrimRight, numbers go through platform::FormatText and code pages through the
 * platform decoders.
 */
#include "support/ccText.h"

#include "platform/CodePage.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// The placeholder keeps line-break tags apart from source line feeds until
// the source ones have been dropped.
constexpr std::string_view kLineBreakPlaceholder = "__TEMPORARY_LINE_BREAK__";

// Blank and the control bytes TAB through CR (9..13).
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char ToUpperCp1252(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Lower-case letters lie 0x20 above their capitals both in ASCII and in the 0xE0..0xFE block.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: return '\x8A'; // s caron
    case 0x9C: return '\x8C'; // oe ligature
    case 0x9E: return '\x8E'; // z caron
    case 0xFF: return '\x9F'; // y diaeresis
    default: return c;
    }
}

} // namespace

void ccSplitString(std::vector<std::string>& out, const std::string& text, const char* delimiters)
{
    const std::size_t delimiterCount = delimiters ? std::strlen(delimiters) : 0;
    std::string token;
    for (char c : text) {
        // Tested only when a set is given, so a null or empty set keeps the whole text as one
        // token.
        if (delimiterCount != 0 && std::memchr(delimiters, c, delimiterCount) != nullptr) {
            out.push_back(std::move(token));
            token.clear();
        } else {
            token += c;
        }
    }
    out.push_back(std::move(token));
}

std::string ccJoinStringArray(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0 && separator)
            out += separator;
        out += parts[i];
    }
    return out;
}

std::string ccTrim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return ccTrimRight(text);
}

std::string ccTrimRight(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

void ccReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skipping past the inserted text keeps a `to` that contains `from` from being replaced
        // again, which would otherwise never end.
        at += to.size();
    }
}

std::string ccLongToString(int32_t value)
{
    return platform::FormatText("%ld", static_cast<long>(value));
}

std::string ccCsvField(std::string_view text)
{
    std::string field(text);
    ccReplaceAll(field, "\"", "\"\"");
    return "\"" + field + "\"";
}

std::string ccDoubleToString(double value)
{
    std::string text = platform::FormatText("%.010lf", value);
    // Strips zeros right to left and stops after the first '.': "100.0000000000" loses its ten
    // zeros, then the point, giving "100".
    while (!text.empty() && (text.back() == '0' || text.back() == '.')) {
        const bool wasPoint = text.back() == '.';
        text.pop_back();
        if (wasPoint)
            break;
    }
    return text;
}

std::string ccFormatDouble(double value, int32_t decimals)
{
    return platform::FormatText("%.*f", static_cast<int>(std::max<int32_t>(decimals, 0)), value);
}

std::string ccHtmlToText(const std::string& html)
{
    std::string copy = html;
    static constexpr std::string_view kBreakTags[] = {
        "<br>",  "<BR>",  "</p>",  "</P>",  "</h1>", "</h2>", "</h3>", "</h4>",
        "</h5>", "</h6>", "</H1>", "</H2>", "</H3>", "</H4>", "</H5>", "</H6>",
    };
    for (std::string_view tag : kBreakTags)
        ccReplaceAll(copy, tag, kLineBreakPlaceholder);
    ccReplaceAll(copy, "&nbsp;", " ");

    // A '>' without an opening '<' drives the depth below zero and so hides
    // text up to the next '<'.
    std::string text;
    int depth = 0;
    for (char c : copy) {
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0)
            text += c;
    }

    // Order matters: source line feeds are dropped after trimming but before the placeholders turn
    // back into '\n', so only the tag breaks survive as line feeds.
    text = ccTrim(text);
    std::erase(text, '\n');
    ccReplaceAll(text, kLineBreakPlaceholder, "\n");
    // One pass only shortens a run: four blanks become two, then one in a second pass, so passes
    // repeat until no pair is left.
    while (text.find("  ") != std::string::npos)
        ccReplaceAll(text, "  ", " ");
    return text;
}

std::wstring ccStringToWide(const std::string& text, unsigned codePage)
{
    // Building the view from c_str() stops it at the first zero byte.
    const std::string_view bytes(text.c_str());
    switch (codePage) {
    case kCodePageSystem:
    case kCodePageWindows1252:
        return platform::ToWideString(platform::DecodeCp1252(bytes));
    case kCodePageUtf8:
        return platform::ToWideString(platform::DecodeUtf8(bytes));
    default:
        return {};
    }
}

std::wstring ccUtf8ToWide(const std::string& utf8)
{
    return ccStringToWide(utf8, kCodePageUtf8);
}

std::string ccWideToUtf8(const std::wstring& text)
{
    return platform::EncodeUtf8(platform::FromWideString(std::wstring_view(text.c_str())));
}

uint32_t ccHashString(const char* key)
{
    uint32_t hash = 0;
    for (; *key != '\0'; ++key) {
        // Casting through signed char makes bytes 0x80..0xFF negative whatever the sign of plain
        // char.
        const auto c = static_cast<int32_t>(static_cast<signed char>(*key));
        const uint32_t x = 9u * hash + static_cast<uint32_t>(c);
        hash = (x >> 16) + (x & 0xFFFFu);
    }
    return hash;
}

std::string ccMakeUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ToUpperCp1252);
    return text;
}
