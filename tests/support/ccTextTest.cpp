/*
 * Table tests for the text helpers: the string hash, splitting and joining, trimming, number
 * formatting, HTML-to-text conversion, code-page and UTF-8 conversions, and upper-casing. Each
 * table pairs an input with its exact expected output, and the input is streamed into the failure
 * message so a failure names its case. The number table lives in one function, which runs once
 * under the default locale and once after switching the process locale. The previous locale is
 * restored through a destructor, so a skip cannot leave it changed.
 */
#include "support/ccText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// As the table expects, the running value is multiplied by 9 before the next char is added: "AB"
// gives 9 * 65 + 66 = 651.
TEST(ccHashStringTest, FoldsSignedBytes)
{
    struct Case {
        const char* key;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0},
        {"A", 65},
        {"AB", 9 * 65 + 66},
        // 0xE4 counts as -28: x = 0xFFFFFFE4, folded to 0xFFFF + 0xFFE4.
        {"\xE4", 0x1FFE3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ccHashString(c.key), c.hash) << c.key;
}

// Each delimiter occurrence is a boundary, so n delimiters give n + 1 tokens, empty ones included:
// ";" yields two empty tokens and "" yields one. Every char of the delimiter set splits on its
// own, an empty set leaves the text whole, and a byte above 0x7F splits like any other.
TEST(ccSplitStringTest, Table)
{
    struct Case {
        std::string text;
        const char* delimiters;
        Tokens tokens;
    };
    const Case cases[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"", ";", {""}},
        {";", ";", {"", ""}},
        {"a;b;", ";", {"a", "b", ""}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"a;b", "", {"a;b"}},
        {"x\xE4y\xE4", "\xE4", {"x", "y", ""}},
    };
    for (const Case& c : cases) {
        Tokens out;
        ccSplitString(out, c.text, c.delimiters);
        EXPECT_EQ(out, c.tokens) << '"' << c.text << "\" split at \"" << c.delimiters << '"';
    }
}

// ccSplitString appends to the vector it is given and keeps what was there.
TEST(ccSplitStringTest, AppendsToExistingTokens)
{
    Tokens out{"kept"};
    ccSplitString(out, "a;b", ";");
    EXPECT_EQ(out, (Tokens{"kept", "a", "b"}));
}

// The separator goes only between parts: none for zero or one part, and an empty part still gets
// both neighbouring separators.
TEST(ccJoinStringArrayTest, SeparatorOnlyBetweenParts)
{
    EXPECT_EQ(ccJoinStringArray({}, ", "), "");
    EXPECT_EQ(ccJoinStringArray({"a"}, ", "), "a");
    EXPECT_EQ(ccJoinStringArray({"a", "", "c"}, ", "), "a, , c");
}

TEST(ccTrimTest, RemovesWhiteSpaceAtBothEnds)
{
    // \v and \f count as white space along with space, tab, CR and LF.
    EXPECT_EQ(ccTrim(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(ccTrim("   "), "");
    EXPECT_EQ(ccTrim("\xA0x\xA0"), "\xA0x\xA0"); // a no-break space is no white space
}

// Shared by the plain and the locale test so both check the same table. ccDoubleToString drops
// trailing zeros and the point of whole numbers. ccFormatDouble rounds to a fixed count of
// decimals and treats a negative count like zero, so 3.6 gives "4" either way; 12 decimals are
// kept in full.
void ExpectNumberTexts()
{
    struct DoubleCase {
        double value;
        const char* text;
    };
    const DoubleCase doubles[] = {
        {10.0, "10"}, {100.0, "100"}, {0.0, "0"},   {0.25, "0.25"},
        {-2.5, "-2.5"}, {0.1, "0.1"}, {1.5, "1.5"}, {1234567.125, "1234567.125"},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(ccDoubleToString(c.value), c.text) << c.value;

    struct FormatCase {
        double value;
        int32_t decimals;
        const char* text;
    };
    const FormatCase formats[] = {
        {3.14159, 2, "3.14"}, {3.6, 0, "4"}, {3.6, -1, "4"}, {-0.125, 3, "-0.125"}, {1234.5, 12, "1234.500000000000"},
    };
    for (const FormatCase& c : formats)
        EXPECT_EQ(ccFormatDouble(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;

    EXPECT_EQ(ccLongToString(-42), "-42");
    // INT32_MIN, whose magnitude does not fit in int32_t, must still come out with all its digits.
    EXPECT_EQ(ccLongToString(INT32_MIN), "-2147483648");
}

TEST(NumberTextTest, Table)
{
    ExpectNumberTexts();
}

// GTK puts the session's locale in place at start-up; number text must not
// pick up its decimal comma.
TEST(NumberTextTest, IgnoresGermanLocale)
{
    struct RestoreLocale {
        // setlocale with nullptr returns the current name. It is copied into a string at once
        // because the next setlocale call may overwrite the text it points to.
        std::string previous = std::setlocale(LC_ALL, nullptr);
        ~RestoreLocale() { std::setlocale(LC_ALL, previous.c_str()); }
    } restore;
    // A null return means the locale is not available. The test is skipped rather than failed, and
    // the destructor still puts the old locale back.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ExpectNumberTexts();
}

// Tags are removed, the listed line-break tags become \n, runs of spaces and &nbsp; shrink to one
// space, and surrounding space is trimmed. A \n after \r is dropped, and other entities stay as
// written.
TEST(ccHtmlToTextTest, Table)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"one<BR>two&nbsp;&nbsp;three", "one\ntwo three"},
        {"a<Br>b", "ab"}, // not one of the line-break spellings: removed as a tag
        {"<b>bold</b> and <i>more</i>", "bold and more"},
        {"  <p>Hello</p>  ", "Hello\n"},
        {"x</h3>y</H6>z", "x\ny\nz"},
        {"keep>hidden<", "keep"}, // a stray '>' hides text up to the next '<'
        {"line1\r\nline2", "line1\rline2"},
        {"a    b &nbsp; c", "a b c"},
        {"&amp;&lt;", "&amp;&lt;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ccHtmlToText(c.html), c.text) << c.html;
}

// The system code page gives the same result as Windows-1252 here. An unsupported number such as
// 850 gives an empty result, and conversion stops at an embedded NUL, so "a\0b" gives only "a".
TEST(ccStringToWideTest, CodePages)
{
    EXPECT_EQ(ccStringToWide("\x80\x81\xE4", kCodePageWindows1252), L"\u20AC\u0081\u00E4");
    EXPECT_EQ(ccStringToWide("\x80\x81\xE4", kCodePageSystem), L"\u20AC\u0081\u00E4");
    EXPECT_EQ(ccStringToWide("\xC3\xA4x", kCodePageUtf8), L"\u00E4x");
    EXPECT_EQ(ccStringToWide("abc", 850), L"");
    EXPECT_EQ(ccStringToWide("", kCodePageUtf8), L"");
    EXPECT_EQ(ccStringToWide(std::string("a\0b", 3), kCodePageUtf8), L"a");
}

TEST(ccStringToWideTest, OneBadUtf8ByteKeepsTheRest)
{
    // The invalid byte becomes U+FFFD and decoding goes on after it.
    EXPECT_EQ(ccUtf8ToWide("ab\xFF" "cd"), L"ab\uFFFDcd");
}

// A lone high surrogate such as 0xD800 has no UTF-8 form and comes out as the three-byte encoding
// of U+FFFD. The character beyond U+FFFF must survive the round trip through UTF-8.
TEST(ccWideToUtf8Test, RoundTripAndBadSurrogate)
{
    const std::wstring text = L"\u20AC \u00E4 \U0001F600";
    EXPECT_EQ(ccWideToUtf8(text), "\xE2\x82\xAC \xC3\xA4 \xF0\x9F\x98\x80");
    EXPECT_EQ(ccUtf8ToWide(ccWideToUtf8(text)), text);
    EXPECT_EQ(ccWideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(ccWideToUtf8(L""), "");
}

// Only letters that have an upper-case partner in Windows-1252 change. Digits, punctuation and
// letters without such a partner stay as they are.
TEST(ccMakeUpperTest, Windows1252Letters)
{
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"abc xyz 09_", "ABC XYZ 09_"},
        {"ABC", "ABC"},
        {"\xE4\xF6\xFC\xE0\xFE", "\xC4\xD6\xDC\xC0\xDE"}, // ä ö ü à þ
        {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},         // š œ ž ÿ
        {"\xF7\xDF\xB5\xAA", "\xF7\xDF\xB5\xAA"},         // ÷ ß µ ª stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(ccMakeUpper(c.text), c.upper) << c.text;
}

} // namespace
