#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding) for mail attachments and
// login data. One coder object can be used for many encodings and decodings;
// it keeps its two buffers and grows them when needed.
//
// Encoding inserts no line breaks. Decoding drops white space (bytes 7..13
// and the blank) first; characters outside the alphabet count as 0. The
// decoded length is 3 bytes per group of four characters minus the '='
// among the last two characters, so input without padding ("QQ") decodes to
// a full group of 3 bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

class CBase64Coder {
public:
    void Encode(const char* text);
    void Encode(const uint8_t* data, std::size_t size);
    void Decode(const char* text);
    void Decode(const uint8_t* data, std::size_t size);

    // The decoded bytes after a decoding, the input after an encoding.
    const uint8_t* GetData() const { return m_data.data(); }
    // The Base64 text after an encoding (zero-terminated), the input without
    // white space after a decoding.
    const char* GetText() const { return m_text.empty() ? "" : reinterpret_cast<const char*>(m_text.data()); }
    std::size_t GetDataLength() const { return m_dataLength; }
    std::size_t GetTextLength() const { return m_textLength; }

    // Makes the buffer hold at least `size` bytes plus a terminating zero,
    // zeroes it and sets its length to 0. A buffer that is too small is
    // replaced by one of the size rounded down to a multiple of 4096, plus 4096.
    void AllocTextBuffer(std::size_t size);
    void AllocDataBuffer(std::size_t size);

    // Copies the text into the text buffer without its white space.
    void SetTextInput(const uint8_t* text, std::size_t size);
    void SetDataInput(const uint8_t* data, std::size_t size);

    // One group of `length` (1..3) bytes as four characters, '=' for the
    // positions a short group lacks.
    static void EncodeGroup(const uint8_t group[3], std::size_t length, char out[4]);
    // Four characters as three bytes; returns how many of them were not '='.
    static int DecodeGroup(const char in[4], uint8_t out[3]);
    // Three bytes as four 6-bit values and back.
    static void SplitGroup(uint8_t out[4], const uint8_t in[3]);
    static void JoinGroup(uint8_t out[3], const uint8_t in[4]);
    static bool IsSkippedChar(uint8_t c);

private:
    static void AllocBuffer(std::vector<uint8_t>& buffer, std::size_t size);

    std::vector<uint8_t> m_data;
    std::vector<uint8_t> m_text;
    std::size_t m_dataLength = 0;
    std::size_t m_textLength = 0;
};
