#pragma once
// MD5 message digest (RFC 1321), as the CRAM-MD5 mail login needs it.
// Feed the message in any number of pieces, then take the digest:
//   ccMD5 md5; md5.Update(a, n); md5.Update(b, m); md5.Final(digest);
// Final leaves the context initialised again for a new message.

#include <array>
#include <cstddef>
#include <cstdint>

class ccMD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    ccMD5() { Init(); }

    void Init();
    void Update(const uint8_t* data, std::size_t size);
    void Final(Digest& digest);

private:
    void Transform(const uint8_t block[64]);

    uint32_t m_state[4];
    uint32_t m_count[2]; // message length in bits, low word first
    uint8_t m_buffer[64];
};
