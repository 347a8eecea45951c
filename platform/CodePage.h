#pragma once
// Text encodings at the edges of the program.
//
// Inside the program every text is a std::string of Windows-1252 bytes (the
// code page the catalogue, the drawings and the language files were written
// in). A language text read from a UTF-16 file travels as "UTF8_" followed by
// UTF-8 bytes. Conversions happen only where text leaves or enters: files in
// another encoding, and the GUI (see wx/WxText.h).
//
// Own tables and codecs instead of iconv: glibc rejects the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), while Windows
// maps them to U+0081 ... and so must we. No conversion ever returns an empty
// result because of one bad byte: bad input becomes U+FFFD (decoding) or '?'
// (encoding to Windows-1252).

#include <string>
#include <string_view>

namespace platform {

// The prefix of a language text that holds UTF-8 instead of Windows-1252.
inline constexpr std::string_view kUtf8TextPrefix = "UTF8_";

inline constexpr char32_t kReplacementChar = 0xFFFD;

// One Windows-1252 byte as a Unicode code point (every byte maps).
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t codePoint);

std::u32string DecodeCp1252(std::string_view bytes);
// Unmappable code points become `replacement`.
std::string EncodeCp1252(std::u32string_view text, char replacement = '?');

// Ill-formed sequences become U+FFFD, one per maximal ill-formed subpart.
std::u32string DecodeUtf8(std::string_view bytes);
// Surrogates and values above U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

// UTF-16 code units (host order values, as read little-endian from a file);
// a lone surrogate becomes U+FFFD.
std::u32string DecodeUtf16(std::u16string_view units);
std::u16string EncodeUtf16(std::u32string_view text);

// Shorthands for the frequent pairs.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view bytes, char replacement = '?');

// A program text as Unicode: "UTF8_" + UTF-8 is decoded as UTF-8 (without the
// prefix), anything else as Windows-1252.
std::u32string DisplayTextToUnicode(std::string_view text);

// A program text for an 8-bit file or sink: "UTF8_" texts become Windows-1252
// ('?' for what it cannot hold), others stay as they are.
std::string DisplayTextToCp1252(std::string_view text);

// Wide text as the program's wide strings hold it (wchar_t is UTF-32 here).
std::wstring ToWideString(std::u32string_view text);
std::u32string FromWideString(std::wstring_view text);

} // namespace platform
