#pragma once
// Text, number and encoding helpers for the program's 8-bit texts.
//
// A program text is a std::string of Windows-1252 bytes; wide text is
// std::wstring (UTF-32 here). Number text is always written with the "C"
// conventions, whatever locale the GUI toolkit set. None of these functions
// keeps state or reports errors.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends the tokens of `text` to `out` (which is not emptied first). Every
// byte found in `delimiters` ends a token, so n delimiters give n + 1 tokens,
// empty ones included; an empty text gives one empty token, and an empty
// delimiter set never splits.
void ccSplitString(std::vector<std::string>& out, const std::string& text, const char* delimiters);

// The parts with `separator` between each two; no parts give "".
std::string ccJoinStringArray(const std::vector<std::string>& parts, const char* separator);

// The text without white space (blank, TAB, LF, VT, FF, CR) at both ends.
std::string ccTrim(std::string_view text);
// The same at the end only.
std::string ccTrimRight(std::string_view text);

// Replaces every occurrence of `from` (not empty) by `to`, left to right;
// replaced text is not searched again.
void ccReplaceAll(std::string& text, std::string_view from, std::string_view to);

// A CSV field (RFC 4180): the text between double quotes, each quote in it
// doubled, so no text can end the field or the row early.
std::string ccCsvField(std::string_view text);

// "%ld" of the value (the file formats' long is 32 bits).
std::string ccLongToString(int32_t value);

// The value with ten decimals, trailing zeros and then a trailing '.' removed:
// 1.5 -> "1.5", 100.0 -> "100", 0.0 -> "0".
std::string ccDoubleToString(double value);

// The value rounded to `decimals` places ("%.2f" for 2); negative decimals
// count as 0.
std::string ccFormatDouble(double value, int32_t decimals);

// Plain text of a simple HTML text: <br>, </p> and </h1>..</h6> (exact
// lower- or upper-case spellings only) become line breaks, "&nbsp;" a blank,
// every tag is removed, the ends are trimmed, source line feeds are dropped
// and runs of blanks collapse to one.
std::string ccHtmlToText(const std::string& html);

// Code pages the program converts from: 0 stands for the system code page,
// which is Windows-1252 here.
inline constexpr unsigned kCodePageSystem = 0;
inline constexpr unsigned kCodePageWindows1252 = 1252;
inline constexpr unsigned kCodePageUtf8 = 65001;

// The text (up to its first zero byte) as wide text. Bad UTF-8 becomes
// U+FFFD; a code page other than the three above gives "".
std::wstring ccStringToWide(const std::string& text, unsigned codePage);
std::wstring ccUtf8ToWide(const std::string& utf8);
// The wide text (up to its first zero) as UTF-8; surrogates become U+FFFD.
std::string ccWideToUtf8(const std::wstring& text);

// The string hash of every string-keyed map of the program. Each byte counts
// as a signed 8-bit number and the sum is folded to 17 bits after each byte,
// so "\xE4" hashes to 0x1FFE3; "" hashes to 0.
uint32_t ccHashString(const char* key);

// ccHashString as the hasher of an unordered map with std::string keys.
struct ccStringHash {
    std::size_t operator()(const std::string& key) const { return ccHashString(key.c_str()); }
};

// The text in upper case as Windows-1252 defines it: a-z, the accented
// letters 0xE0..0xFE (not the division sign 0xF7) and the four letters
// s/z with caron, oe ligature and y diaeresis; all other bytes (sharp s
// included) stay. Used to compare names case-insensitively.
std::string ccMakeUpper(std::string text);
