/*
 * Encodes bytes to Base64 text and decodes them back, keeping input and output in two reusable,
 * zeroed buffers. Encode copies the data in and turns each 3-byte group into four characters
 * through SplitGroup and the alphabet. Decode strips white space into the text buffer, joins each
 * group of four characters into three bytes through the decode table and JoinGroup, then cuts the
 * length by the '=' among the last two characters. Each call zeroes or replaces both buffers
 * first, so the previous call's results are gone.
 */
#include "support/CBase64Coder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers lie above 63, so one comparison separates them from real values; padding is the
// larger, so 'value < kPadding' in DecodeGroup counts every character that is not '=', invalid
// ones included.
constexpr uint8_t kInvalid = 254;
constexpr uint8_t kPadding = 255;
constexpr std::size_t kBufferBlock = 4096;

// Character -> 6-bit value; a character with its high bit set decodes like
// the plain one.
const std::array<uint8_t, 256>& DecodeTable()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t;
        t.fill(kInvalid);
        for (uint8_t value = 0; value < 64; ++value) {
            const auto c = static_cast<uint8_t>(kAlphabet[value]);
            t[c] = value;
            t[c | 0x80u] = value;
        }
        t['='] = kPadding;
        t['=' | 0x80u] = kPadding;
        return t;
    }();
    return table;
}

} // namespace

void CBase64Coder::AllocBuffer(std::vector<uint8_t>& buffer, std::size_t size)
{
    // Always one byte more than asked, so the text stays zero-terminated.
    if (buffer.size() <= size)
        buffer.assign(size / kBufferBlock * kBufferBlock + kBufferBlock, 0);
    else
        std::fill(buffer.begin(), buffer.end(), 0);
}

void CBase64Coder::AllocTextBuffer(std::size_t size)
{
    AllocBuffer(m_text, size);
    m_textLength = 0;
}

void CBase64Coder::AllocDataBuffer(std::size_t size)
{
    AllocBuffer(m_data, size);
    m_dataLength = 0;
}

bool CBase64Coder::IsSkippedChar(uint8_t c)
{
    return (c >= 7 && c <= 13) || c == ' ';
}

void CBase64Coder::SetTextInput(const uint8_t* text, std::size_t size)
{
    AllocTextBuffer(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (!IsSkippedChar(text[i]))
            m_text[m_textLength++] = text[i];
    }
}

void CBase64Coder::SetDataInput(const uint8_t* data, std::size_t size)
{
    AllocDataBuffer(size);
    if (size != 0)
        std::memcpy(m_data.data(), data, size);
    m_dataLength = size;
}

void CBase64Coder::SplitGroup(uint8_t out[4], const uint8_t in[3])
{
    out[0] = static_cast<uint8_t>(in[0] >> 2);
    out[1] = static_cast<uint8_t>(((in[0] & 0x03u) << 4) | (in[1] >> 4));
    out[2] = static_cast<uint8_t>(((in[1] & 0x0Fu) << 2) | (in[2] >> 6));
    out[3] = static_cast<uint8_t>(in[2] & 0x3Fu);
}

void CBase64Coder::JoinGroup(uint8_t out[3], const uint8_t in[4])
{
    out[0] = static_cast<uint8_t>((in[0] << 2) | (in[1] >> 4));
    out[1] = static_cast<uint8_t>((in[1] << 4) | (in[2] >> 2));
    out[2] = static_cast<uint8_t>((in[2] << 6) | in[3]);
}

void CBase64Coder::EncodeGroup(const uint8_t group[3], std::size_t length, char out[4])
{
    uint8_t bytes[3] = {};
    std::copy_n(group, std::min<std::size_t>(length, 3), bytes);
    uint8_t values[4];
    SplitGroup(values, bytes);
    // n bytes fill n + 1 characters.
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = i <= length ? kAlphabet[values[i]] : '=';
}

int CBase64Coder::DecodeGroup(const char in[4], uint8_t out[3])
{
    const auto& table = DecodeTable();
    uint8_t values[4];
    int count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const uint8_t value = table[static_cast<uint8_t>(in[i])];
        if (value < kPadding)
            ++count;
        values[i] = value < 64 ? value : 0;
    }
    JoinGroup(out, values);
    return count;
}

void CBase64Coder::Encode(const char* text)
{
    Encode(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

void CBase64Coder::Encode(const uint8_t* data, std::size_t size)
{
    SetDataInput(data, size);
    // Four characters per three bytes stay within 2 * size for any size of 2 or more, and a buffer
    // AllocBuffer has made holds at least 4096 bytes, so the four characters of a one-byte input
    // fit too; the zeroed rest terminates the text.
    AllocTextBuffer(2 * size);
    for (std::size_t at = 0; at < size; at += 3) {
        EncodeGroup(m_data.data() + at, std::min<std::size_t>(size - at, 3),
                    reinterpret_cast<char*>(m_text.data()) + m_textLength);
        m_textLength += 4;
    }
}

void CBase64Coder::Decode(const char* text)
{
    Decode(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

void CBase64Coder::Decode(const uint8_t* data, std::size_t size)
{
    SetTextInput(data, size);
    AllocDataBuffer(size);
    std::size_t groups = 0;
    for (std::size_t at = 0; at < m_textLength; at += 4, ++groups) {
        // A short last group reads the buffer's zero bytes, which count as 0.
        char group[4] = {};
        std::memcpy(group, m_text.data() + at, std::min<std::size_t>(m_textLength - at, 4));
        DecodeGroup(group, m_data.data() + 3 * groups);
    }
    // Padding is counted on the text without white space, so a trailing
    // line break does not hide it.
    std::size_t padding = 0;
    for (std::size_t i = m_textLength >= 2 ? m_textLength - 2 : 0; i < m_textLength; ++i) {
        if (m_text[i] == '=')
            ++padding;
    }
    // For "QQ==" groups is 1 and padding is 2, which gives 1 byte; "QQ" without '=' keeps all 3;
    // empty text gives 0.
    m_dataLength = 3 * groups - padding;
}
