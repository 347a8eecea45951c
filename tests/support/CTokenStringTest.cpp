/*
 * Checks CTokenString, which splits its text on a delimiter (';' unless changed). Tokens can be
 * read by index or walked with GetFirst then GetNext. SetDelimiter re-splits the text. The static
 * ReplaceNulSeparators turns NUL separators in a raw buffer into a chosen character. A walk has to
 * begin with GetFirst; GetNext on its own returns false.
 */
#include "support/CTokenString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// The walk stops at the first false, from GetFirst or GetNext, so the two ways of reading must
// give the same tokens as the indexed loop.
Tokens Walk(CTokenString& tokens)
{
    Tokens out;
    std::string token;
    for (bool more = tokens.GetFirst(token); more; more = tokens.GetNext(token))
        out.push_back(token);
    return out;
}

TEST(CTokenStringTest, Table)
{
    struct Case {
        const char* text;
        Tokens tokens;
    };
    // Empty text gives one empty token, and n delimiters give n + 1 tokens, empty ones included:
    // ";;a" gives "", "" and "a".
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {";", {"", ""}},
        {"a;b;", {"a", "b", ""}},
        {";;a", {"", "", "a"}},
        {"1;22;333", {"1", "22", "333"}},
    };
    for (const Case& c : cases) {
        CTokenString tokens;
        tokens.SetText(c.text);
        EXPECT_EQ(tokens.GetText(), c.text);
        ASSERT_EQ(tokens.GetCount(), static_cast<int>(c.tokens.size())) << c.text;
        for (int i = 0; i < tokens.GetCount(); ++i)
            EXPECT_EQ(tokens.GetToken(i), c.tokens[static_cast<std::size_t>(i)]) << c.text << " token " << i;
        EXPECT_EQ(Walk(tokens), c.tokens) << c.text;
    }
}

TEST(CTokenStringTest, IndexOutsideGivesEmptyText)
{
    CTokenString tokens;
    tokens.SetText("a;b");
    // Indexes past either end give empty text rather than failing.
    EXPECT_EQ(tokens.GetToken(tokens.GetCount()), "");
    EXPECT_EQ(tokens.GetToken(-1), "");
}

TEST(CTokenStringTest, WalkNeedsGetFirstAndEnds)
{
    CTokenString tokens;
    std::string token = "unchanged";
    EXPECT_FALSE(tokens.GetFirst(token)); // nothing tokenized yet
    tokens.SetText("a;b");
    // After SetText, GetNext before any GetFirst fails and leaves the token as it was.
    EXPECT_FALSE(tokens.GetNext(token));
    EXPECT_EQ(token, "unchanged");
    ASSERT_TRUE(tokens.GetFirst(token));
    ASSERT_TRUE(tokens.GetNext(token));
    EXPECT_EQ(token, "b");
    EXPECT_FALSE(tokens.GetNext(token));
}

TEST(CTokenStringTest, SetDelimiterSplitsAgain)
{
    CTokenString tokens;
    EXPECT_EQ(tokens.GetDelimiter(), ";");
    tokens.SetText("a,b;c");
    // With ';' as delimiter the comma is plain text, so there are two tokens. The empty delimiter
    // below leaves the whole text as one token.
    EXPECT_EQ(tokens.GetCount(), 2);
    tokens.SetDelimiter(",");
    EXPECT_EQ(tokens.GetDelimiter(), ",");
    EXPECT_EQ(Walk(tokens), (Tokens{"a", "b;c"}));
    tokens.SetDelimiter("");
    EXPECT_EQ(Walk(tokens), (Tokens{"a,b;c"}));
}

TEST(CTokenStringTest, ReplaceNulSeparators)
{
    struct Case {
        std::string buffer;
        std::string result;
    };
    // Each NUL before the last two bytes becomes the separator, so the double NUL at the end
    // stays. In "\0a\0" only the byte at index 0 qualifies.
    const Case cases[] = {
        {std::string("a\0b\0\0", 5), std::string("a;b\0\0", 5)},
        {std::string("a\0b\0c\0\0", 7), std::string("a;b;c\0\0", 7)},
        {std::string("\0a", 2), std::string("\0a", 2)}, // shorter than 3: untouched
        {std::string("\0a\0", 3), std::string(";a\0", 3)},
        {std::string("ab\0c", 4), std::string("ab\0c", 4)}, // the last two bytes are never touched
    };
    for (const Case& c : cases) {
        std::string buffer = c.buffer;
        CTokenString::ReplaceNulSeparators(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<int>(buffer.size()), ';');
        EXPECT_EQ(buffer, c.result);
    }
}

} // namespace
