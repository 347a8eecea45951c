/*
 * Checks conversions between Windows-1252 bytes, UTF-8, UTF-16, wide strings and code points. All
 * 256 bytes round-trip, and the bytes from 0x80 to 0x9F that Windows-1252 maps specially are
 * checked. Whatever a target cannot hold becomes a replacement, and invalid input is repaired
 * while the valid text around it survives. Display texts that start with the exact prefix UTF8_
 * are read as UTF-8, all others as Windows-1252.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Shorthand that keeps the expected strings short.
constexpr char32_t R = kReplacementChar;

TEST(CodePage, EveryCp1252ByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // All 256 bytes round-trip, the five undefined ones included, since the table below maps them
    // to code points of equal value.
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(CodePage, BytesWindowsMapsSpecially)
{
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their value as code points, while the other bytes
    // in 0x80 to 0x9F map elsewhere. 0x7F, and 0xA0 upward, keep their value.
    const struct {
        unsigned char byte;
        char32_t code;
    } cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0x8A, 0x0160}, {0x9F, 0x0178}, {0x7F, 0x007F}, {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.code) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(c.code), c.byte) << int(c.byte);
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), "\x80");
}

TEST(CodePage, UnmappableCharactersBecomeTheReplacement)
{
    // U+0080 and U+009F are C1 controls that Windows-1252 has no byte for
    // (their bytes mean the euro sign and Y with diaeresis).
    const std::u32string text = {U'a', 0x4E2D, 0x0080, 0x009F, 0x0100, R, 0x1F600, U'z'};
    // Each unmappable code point becomes one byte, '?' by default or the character given. The
    // replacement code point itself is among the unmappable ones.
    EXPECT_EQ(EncodeCp1252(text), "a??????z");
    EXPECT_EQ(EncodeCp1252(text, '_'), "a______z");
    EXPECT_EQ(Utf8ToCp1252("x\xE4\xB8\xADy"), "x?y");
}

TEST(CodePage, InvalidUtf8BecomesReplacementAndKeepsTheRest)
{
    // A truncated sequence becomes a single replacement, while overlong forms, encoded surrogates
    // and values above U+10FFFF give one replacement per byte.
    const struct {
        const char* what;
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"lone continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"truncated sequence", "a\xE2\x82" "b", {U'a', R, U'b'}},
        {"truncated at the end", "a\xF0\x9F\x98", {U'a', R}},
        {"overlong two bytes", "\xC0\xAF" "b", {R, R, U'b'}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80" "b", {R, R, R, U'b'}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"byte never used", "\xFF" "b", {R, U'b'}},
        {"valid around bad", "\xC3\xA4\x80\xF0\x9F\x98\x80", {0xE4, R, 0x1F600}},
        {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

TEST(CodePage, Utf8EncodingReplacesWhatCannotBeEncoded)
{
    // A surrogate and a value beyond U+10FFFF each become the encoded replacement.
    EXPECT_EQ(EncodeUtf8(std::u32string{U'a', 0xD800, 0x110000, 0x1F600}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

TEST(CodePage, LoneUtf16SurrogatesBecomeReplacement)
{
    // A high surrogate pairs only with a low one directly after it, and any unpaired unit becomes
    // one replacement. Of two highs followed by a low, only the second high pairs.
    const struct {
        const char* what;
        std::u16string units;
        std::u32string expected;
    } cases[] = {
        {"pair", {0xD83D, 0xDE00}, {0x1F600}},
        {"high at the end", {u'a', 0xD83D}, {U'a', R}},
        {"high before a letter", {0xD83D, u'b'}, {R, U'b'}},
        {"lone low", {u'a', 0xDE00, u'b'}, {U'a', R, U'b'}},
        {"reversed pair", {0xDE00, 0xD83D}, {R, R}},
        {"two highs then low", {0xD83D, 0xD83D, 0xDE00}, {R, 0x1F600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf16(c.units), c.expected) << c.what;
    EXPECT_EQ(EncodeUtf16(std::u32string{0x1F600, 0xDC00, U'x'}), (std::u16string{0xD83D, 0xDE00, 0xFFFD, u'x'}));
}

TEST(CodePage, DisplayTexts)
{
    EXPECT_EQ(DisplayTextToUnicode("UTF8_\xD0\x96\xC3\xA4"), (std::u32string{0x0416, 0xE4}));
    // Without the prefix, each byte is read as Windows-1252.
    EXPECT_EQ(DisplayTextToUnicode("\xE4\x80"), (std::u32string{0xE4, 0x20AC}));
    // Only the exact prefix marks a UTF-8 text.
    EXPECT_EQ(DisplayTextToUnicode("utf8_\xE4"), (std::u32string{U'u', U't', U'f', U'8', U'_', 0xE4}));
    // The prefix alone is an empty text.
    EXPECT_EQ(DisplayTextToUnicode("UTF8_"), U"");
    EXPECT_EQ(DisplayTextToUnicode("UTF8_a\xFF"), (std::u32string{U'a', R}));

    // UTF-8 display text is converted with ? for what Windows-1252 lacks; plain text passes
    // through unchanged.
    EXPECT_EQ(DisplayTextToCp1252("UTF8_\xC3\xA4\xD0\x96\xE2\x82\xAC"), "\xE4?\x80");
    EXPECT_EQ(DisplayTextToCp1252("plain \xE4"), "plain \xE4");
}

TEST(CodePage, WideStringsHoldCodePoints)
{
    const std::u32string text = {U'a', 0xE4, 0x1F600};
    EXPECT_EQ(ToWideString(text), L"a\u00E4\U0001F600");
    EXPECT_EQ(FromWideString(ToWideString(text)), text);
}

} // namespace
