/*
 * Checks the MD5 hasher against the RFC 1321 suite and against message lengths on both sides of
 * the 64-byte block end. Every message goes through DigestInPieces, which splits it into Update
 * calls of a chosen size, so the same expected digest must come out however the input is cut.
 * Digests are compared as lowercase hex strings. The last test checks that Final leaves the object
 * ready to hash a second message.
 */
#include "support/ccMD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Writes each digest byte as two lowercase hex digits in order, so a digest compares directly with
// the hex strings of the tables.
std::string Hex(const ccMD5::Digest& digest)
{
    std::string out;
    for (uint8_t byte : digest) {
        char pair[3];
        // %02x keeps the leading zero of bytes below 0x10; the three-char buffer holds the two
        // digits and the terminator.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

// Feeds the message in pieces of `piece` bytes (the last one shorter).
std::string DigestInPieces(const std::string& message, std::size_t piece)
{
    ccMD5 md5;
    const auto* bytes = reinterpret_cast<const uint8_t*>(message.data());
    // Each step passes at most `piece` bytes: a 5-byte message in pieces of 3 goes in as 3 then 2.
    // An empty message makes no Update call at all, so Final alone must produce its digest.
    for (std::size_t at = 0; at < message.size(); at += piece)
        md5.Update(bytes + at, std::min(piece, message.size() - at));
    ccMD5::Digest digest;
    md5.Final(digest);
    return Hex(digest);
}

// One test vector: a message and its expected digest in lowercase hex.
struct Vector {
    const char* message;
    const char* digest;
};

// RFC 1321, appendix A.5.
constexpr Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(ccMD5Test, Rfc1321Suite)
{
    // A piece of 1000 is longer than every message, so each one is fed in a single Update call, or
    // in none for the empty message.
    for (const Vector& v : kRfc1321)
        EXPECT_EQ(DigestInPieces(v.message, 1000), v.digest) << v.message;
}

// Piece 1 feeds byte by byte; 63, 64 and 65 end a piece just before, on and just after a block
// boundary.
TEST(ccMD5Test, SameDigestWhenFedInUnevenPieces)
{
    // Piece sizes that straddle the 64-byte block in different ways.
    for (std::size_t piece : {1u, 3u, 7u, 55u, 63u, 64u, 65u}) {
        for (const Vector& v : kRfc1321)
            EXPECT_EQ(DigestInPieces(v.message, piece), v.digest) << v.message << " in pieces of " << piece;
    }
}

// 55 bytes plus one padding byte plus eight length bytes fill one 64-byte block exactly, while 56
// bytes need 65 and so a second block. 119 and 120 repeat this one block later.
TEST(ccMD5Test, PaddingAroundTheBlockEnd)
{
    // Up to 55 bytes the length fits into the last block; from 56 on the
    // padding needs another one.
    struct Case {
        std::size_t length;
        const char* digest;
    };
    const Case cases[] = {
        {55, "04364420e25c512fd958a70738aa8f72"},  {56, "668a72d5ba17f08e62dabcafad6db14b"},
        {63, "7dc2ca208106a2f703567bdff99d8981"},  {64, "c1bb4f81d892b2d57947682aeb252456"},
        {119, "ab347a5f68c8a443cfcddc633f12c24f"}, {120, "fb98667f98096de92620b64f46e1c5b5"},
    };
    for (const Case& c : cases) {
        const std::string message(c.length, 'x');
        // One piece of the full length feeds the message in a single call. Pieces of 5 make an
        // Update cross the block end, e.g. 64 bytes go in as twelve pieces of 5 and one of 4.
        EXPECT_EQ(DigestInPieces(message, c.length), c.digest) << c.length;
        EXPECT_EQ(DigestInPieces(message, 5), c.digest) << c.length;
    }
}

// The second digest equals the first only when nothing of the first message carries over through
// Final.
TEST(ccMD5Test, FinalStartsANewMessage)
{
    ccMD5 md5;
    ccMD5::Digest first;
    ccMD5::Digest second;
    md5.Update(reinterpret_cast<const uint8_t*>("abc"), 3);
    md5.Final(first);
    md5.Update(reinterpret_cast<const uint8_t*>("abc"), 3);
    md5.Final(second);
    EXPECT_EQ(Hex(first), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(first, second);
}

} // namespace
