/*
 * Converts text between Windows-1252 bytes, UTF-8, UTF-16 and UTF-32, with UTF-32 (std::u32string)
 * as the common middle form. Each decoder turns its input into code points, and each encoder turns
 * code points back into units, so the shorthands are just a decode followed by an encode. The only
 * shared state is the constant 32-entry table for bytes 0x80..0x9F. No function rejects its input:
 * bad units become U+FFFD, and unmappable code points become the caller's replacement byte.
 */
#include "CodePage.h"

#include <array>

namespace platform {
namespace {

// 0x80..0x9F as Windows maps them; the five undefined bytes map to the C1
// control of the same value, as MultiByteToWideChar does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Catches unpaired UTF-16 halves in DecodeUtf16, and code points that both encoders must not write
// out.
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Only 0x80..0x9F need the table; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToCp1252(char32_t codePoint)
{
    // These ranges map to themselves. Everything else is a linear search of the 32 table entries,
    // so the C1 controls stored there for undefined bytes convert back to the same byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<int>(0x80 + i);
    // For example, U+0100 has no byte and gives -1.
    return -1;
}

std::u32string DecodeCp1252(std::string_view bytes)
{
    std::u32string out;
    // Each byte yields exactly one code point.
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out.push_back(Cp1252ToUnicode(b));
    return out;
}

std::string EncodeCp1252(std::u32string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const int b = UnicodeToCp1252(c);
        out.push_back(b < 0 ? replacement : static_cast<char>(b));
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The lead byte fixes the sequence length and the payload bits it contributes. Leads
        // 0x80..0xC1 and 0xF5..0xFF have no valid form and take the branch below.
        int length = 0;
        char32_t c = 0;
        // Allowed range of the second byte (Unicode table 3-7), which rules
        // out overlong forms, surrogates and values above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) { length = 2; c = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3; c = b & 0x0F;
            // E0 with a second byte under A0 would be overlong, and ED above 9F would encode a
            // surrogate. Likewise F0 under 90 is overlong and F4 above 8F passes U+10FFFF.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4; c = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacementChar);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 1; k < length; ++k, ++j) {
            const unsigned char lower = (k == 1) ? lo : 0x80;
            const unsigned char upper = (k == 1) ? hi : 0xBF;
            if (j >= n || p[j] < lower || p[j] > upper) { ok = false; break; }
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
            c = (c << 6) | (p[j] & 0x3F);
        }
        out.push_back(ok ? c : kReplacementChar);
        // With E2 82 41, 0x41 fails at k = 2, so j stays on it. E2 82 becomes one U+FFFD, and 'A'
        // is decoded next.
        i = j; // a broken sequence resumes at the first byte that did not fit
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // The byte-length branches below assume a valid scalar value.
        if (IsSurrogate(c) || c > 0x10FFFF)
            c = kReplacementChar;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 gives 0xC0 | 0x03 = C3 and 0x80 | 0x29 = A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u32string DecodeUtf16(std::u16string_view units)
{
    std::u32string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        // A high half counts only when a low half follows. D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (IsSurrogate(u)) {
            out.push_back(kReplacementChar);
        } else {
            out.push_back(u);
        }
    }
    return out;
}

std::u16string EncodeUtf16(std::u32string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (IsSurrogate(c) || c > 0x10FFFF)
            c = kReplacementChar;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // The reverse of DecodeUtf16: U+1F600 minus 0x10000 is 0xF600, which splits into D800
            // + 0x3D and DC00 + 0x200.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) { return EncodeUtf8(DecodeCp1252(bytes)); }

std::string Utf8ToCp1252(std::string_view bytes, char replacement)
{
    return EncodeCp1252(DecodeUtf8(bytes), replacement);
}

std::u32string DisplayTextToUnicode(std::string_view text)
{
    // The prefix is dropped before decoding, so it never reaches the output.
    if (text.starts_with(kUtf8TextPrefix))
        return DecodeUtf8(text.substr(kUtf8TextPrefix.size()));
    return DecodeCp1252(text);
}

std::string DisplayTextToCp1252(std::string_view text)
{
    if (text.starts_with(kUtf8TextPrefix))
        return Utf8ToCp1252(text.substr(kUtf8TextPrefix.size()));
    // Windows-1252 text is already in the target form and is copied unchanged.
    return std::string(text);
}

std::wstring ToWideString(std::u32string_view text)
{
    // This builds only where wchar_t holds 32 bits; code points are copied one per element.
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide text is UTF-32 on this platform");
    return std::wstring(text.begin(), text.end());
}

std::u32string FromWideString(std::wstring_view text)
{
    // Values are copied as they are, with no surrogate or range check.
    return std::u32string(text.begin(), text.end());
}

} // namespace platform
