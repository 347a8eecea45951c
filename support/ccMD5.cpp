/*
 * Computes MD5 digests incrementally: Update gathers input in a 64-byte buffer and runs Transform
 * on each full block, and Final appends the padding and bit length through Update itself before
 * writing the state out little-endian. The state words, the bit count and the buffer are shared by
 * all three, so the digest covers only the bytes passed to Update before Final.
 */
#include "support/ccMD5.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Round constants: the integer part of 2^32 * |sin(i + 1)|.
const std::array<uint32_t, 64>& SineTable()
{
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
        return t;
    }();
    return table;
}

// Left rotations of each round, four per round.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t LoadLittleEndian(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void StoreLittleEndian(uint32_t value, uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

void ccMD5::Init()
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xEFCDAB89u;
    m_state[2] = 0x98BADCFEu;
    m_state[3] = 0x10325476u;
    m_count[0] = 0;
    m_count[1] = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
}

void ccMD5::Transform(const uint8_t block[64])
{
    uint32_t x[16];
    for (std::size_t i = 0; i < 16; ++i)
        x[i] = LoadLittleEndian(block + 4 * i);

    const auto& sine = SineTable();
    uint32_t a = m_state[0];
    uint32_t b = m_state[1];
    uint32_t c = m_state[2];
    uint32_t d = m_state[3];
    // Each step adds one message word and one sine constant to a, rotates it, then renames the
    // four registers; the round picks f and the word order, e.g. step 17 reads word (5 * 17 + 1) %
    // 16 = 6.
    for (std::size_t step = 0; step < 64; ++step) {
        const std::size_t round = step / 16;
        uint32_t f = 0;
        std::size_t word = 0;
        switch (round) {
        case 0:
            f = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            word = (5 * step + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        const uint32_t next = b + std::rotl(a + f + x[word] + sine[step], kShifts[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void ccMD5::Update(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    // Bytes already buffered: the bit count divided by 8, modulo 64. The count is raised before
    // any early return, so it includes this call's bytes.
    std::size_t used = (m_count[0] >> 3) & 0x3Fu;
    const uint64_t bits = (static_cast<uint64_t>(m_count[1]) << 32 | m_count[0]) + (static_cast<uint64_t>(size) << 3);
    m_count[0] = static_cast<uint32_t>(bits);
    m_count[1] = static_cast<uint32_t>(bits >> 32);

    std::size_t at = 0;
    // Example: 60 bytes buffered and size 10 take 4, transform the completed block and buffer the
    // other 6.
    if (used != 0) {
        const std::size_t take = std::min(size, 64 - used);
        std::memcpy(m_buffer + used, data, take);
        at = take;
        used += take;
        if (used < 64)
            return;
        Transform(m_buffer);
    }
    for (; size - at >= 64; at += 64)
        Transform(data + at);
    if (at < size)
        std::memcpy(m_buffer, data + at, size - at);
}

void ccMD5::Final(Digest& digest)
{
    // Captured before padding, since the two Update calls below add to m_count.
    uint8_t length[8];
    StoreLittleEndian(m_count[0], length);
    StoreLittleEndian(m_count[1], length + 4);

    // A 1 bit, zeros up to 56 bytes modulo 64, then the length in bits.
    const std::size_t used = (m_count[0] >> 3) & 0x3Fu;
    // Example: 60 buffered bytes need 120 - 60 = 60 padding bytes, which together with the 8
    // length bytes end the message on a block boundary.
    const std::size_t padding = used < 56 ? 56 - used : 120 - used;
    static const uint8_t kPadding[64] = {0x80};
    Update(kPadding, padding);
    Update(length, sizeof length);

    for (std::size_t i = 0; i < 4; ++i)
        StoreLittleEndian(m_state[i], digest.data() + 4 * i);
    Init();
}
