#pragma once
// A text split at a delimiter into a list of tokens that can be read by
// index or walked with GetFirst/GetNext. n delimiters give n + 1 tokens,
// empty ones included: "" gives one empty token, "a;b;" gives a, b and "".
//
// The delimiter is one character (";" by default). A longer delimiter text
// splits at each of its characters; an empty one never splits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CTokenString {
public:
    int GetCount() const { return static_cast<int>(m_tokens.size()); }
    // The token at the index; "" outside 0 .. count - 1.
    std::string GetToken(int index) const;

    // In a buffer of zero-separated strings, turns every zero byte among the
    // first length - 2 bytes that is followed by a non-zero byte into `c`.
    // Buffers shorter than 3 bytes stay as they are.
    static void ReplaceNulSeparators(uint8_t* buffer, int length, char c);

    // Both setters split the text again.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    void SetDelimiter(const std::string& delimiter);
    const std::string& GetDelimiter() const { return m_delimiter; }

    // The walk: false when there are no (more) tokens, else the next token.
    // GetNext before GetFirst finds nothing.
    bool GetFirst(std::string& out);
    bool GetNext(std::string& out);

    // Splits the text into the token list; a walk must start again.
    void Tokenize();

private:
    std::string m_text;
    std::string m_delimiter = ";";
    std::vector<std::string> m_tokens;
    static constexpr std::size_t kNoPosition = SIZE_MAX;
    std::size_t m_position = kNoPosition;
};
