/*
 * Holds a text, its delimiter and the tokens split from them. Tokenize rebuilds the list on every
 * change of either and resets the GetFirst/GetNext position to a value past any list size.
 */
#include "support/CTokenString.h"

#include "support/ccText.h"

std::string CTokenString::GetToken(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return m_tokens[static_cast<std::size_t>(index)];
}

void CTokenString::ReplaceNulSeparators(uint8_t* buffer, int length, char c)
{
    // The loop stops two bytes before the end; for length 6 it checks bytes 0 to 3, so the final
    // zeros stay.
    for (int i = 0; i < length - 2; ++i) {
        if (buffer[i] == 0 && buffer[i + 1] != 0)
            buffer[i] = static_cast<uint8_t>(c);
    }
}

void CTokenString::SetText(const std::string& text)
{
    m_text = text;
    Tokenize();
}

void CTokenString::SetDelimiter(const std::string& delimiter)
{
    m_delimiter = delimiter;
    Tokenize();
}

bool CTokenString::GetFirst(std::string& out)
{
    m_position = 0;
    return GetNext(out);
}

bool CTokenString::GetNext(std::string& out)
{
    if (m_position >= m_tokens.size())
        return false;
    out = m_tokens[m_position++];
    return true;
}

void CTokenString::Tokenize()
{
    m_tokens.clear();
    m_position = kNoPosition;
    ccSplitString(m_tokens, m_text, m_delimiter.c_str());
}
