/*
 * Checks CBase64Coder both ways: encoding against the RFC 4648 vectors, decoding that skips white
 * space and high-bit aliases, long output kept on one line, round trips of every byte value, and
 * the static one-group helpers. Most tests reuse one coder for several inputs. Each Encode or
 * Decode must therefore replace what the last call left, never add to it. Results are read back
 * through GetText/GetTextLength and GetData/GetDataLength.
 */
#include "support/CBase64Coder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies exactly GetDataLength bytes rather than stopping at a NUL, so decoded zero bytes such as
// the two after 'A' in the "QQ" case take part in the comparison.
std::string DataOf(const CBase64Coder& coder)
{
    return std::string(reinterpret_cast<const char*>(coder.GetData()), coder.GetDataLength());
}

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfc4648[] = {
    {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(CBase64CoderTest, EncodesRfc4648Vectors)
{
    CBase64Coder coder;
    for (const Vector& v : kRfc4648) {
        // The empty vector comes first, so the loop also checks that encoding nothing gives empty
        // text of length zero.
        coder.Encode(v.plain);
        EXPECT_STREQ(coder.GetText(), v.encoded) << v.plain;
        EXPECT_EQ(coder.GetTextLength(), std::string(v.encoded).size()) << v.plain;
    }
}

TEST(CBase64CoderTest, DecodesRfc4648Vectors)
{
    CBase64Coder coder;
    for (const Vector& v : kRfc4648) {
        coder.Decode(v.encoded);
        EXPECT_EQ(DataOf(coder), v.plain) << v.encoded;
    }
}

TEST(CBase64CoderTest, DecodingSkipsWhiteSpace)
{
    struct Case {
        const char* text;
        std::string data;
    };
    const Case cases[] = {
        {"Zm9v\r\nYmFy", "foobar"},
        {" Zm9v YmE= \r\n", "fooba"},
        {"Zm\t9v\vYg\f==", "foob"},
        // Padding is counted after the line break is dropped.
        {"QQ==\r\n", "A"},
        {"QUI=\n", "AB"},
        // High-bit aliases decode like the plain characters ('Z' | 0x80).
        {"\xDAm9v", "foo"},
        // Without padding a short group still counts 3 bytes.
        {"QQ", std::string("A\0\0", 3)},
    };
    CBase64Coder coder;
    for (const Case& c : cases) {
        coder.Decode(c.text);
        EXPECT_EQ(DataOf(coder), c.data) << c.text;
    }
}

TEST(CBase64CoderTest, LongOutputHasNoLineBreaks)
{
    const std::vector<uint8_t> data(3000, 0xAB);
    CBase64Coder coder;
    coder.Encode(data.data(), data.size());
    const std::string text = coder.GetText();
    // 3000 bytes are 1000 full groups of three, so 4 × 1000 = 4000 characters with no padding.
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(coder.GetTextLength(), 4000u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

std::vector<uint8_t> RoundTrip(CBase64Coder& coder, const std::vector<uint8_t>& data)
{
    coder.Encode(data.data(), data.size());
    // The text is copied out before decoding, so Decode reads a string of its own and not storage
    // the coder itself holds.
    const std::string text = coder.GetText();
    coder.Decode(text.c_str());
    return std::vector<uint8_t>(coder.GetData(), coder.GetData() + coder.GetDataLength());
}

TEST(CBase64CoderTest, RoundTripsEveryByteAndGrowsOnReuse)
{
    // Values 0 to 255, so every possible byte goes through the alphabet and back.
    std::vector<uint8_t> allBytes(256);
    for (std::size_t i = 0; i < allBytes.size(); ++i)
        allBytes[i] = static_cast<uint8_t>(i);

    CBase64Coder coder;
    EXPECT_EQ(RoundTrip(coder, allBytes), allBytes);

    // Larger than both buffers of the first use.
    std::vector<uint8_t> large(10000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<uint8_t>(i * 7 + i / 256);
    EXPECT_EQ(RoundTrip(coder, large), large);

    // And a short input again: no bytes of the longer one leak into it.
    coder.Encode("f");
    // After 13336 characters of text for the 10000 bytes, a one-byte input must end its text after
    // four characters.
    EXPECT_STREQ(coder.GetText(), "Zg==");
}

TEST(CBase64CoderTest, GroupHelpers)
{
    char out[4];
    const uint8_t group[3] = {'M', 'a', 'n'};
    CBase64Coder::EncodeGroup(group, 3, out);
    EXPECT_EQ(std::string(out, 4), "TWFu");
    // A count of 1 encodes only the first byte ('M') and pads with two '='.
    CBase64Coder::EncodeGroup(group, 1, out);
    EXPECT_EQ(std::string(out, 4), "TQ==");

    uint8_t bytes[3];
    // The results are checked as 2 for a group with two padding characters and 4 for a full group.
    // The bytes written are one and three.
    EXPECT_EQ(CBase64Coder::DecodeGroup("TQ==", bytes), 2);
    EXPECT_EQ(bytes[0], 'M');
    EXPECT_EQ(CBase64Coder::DecodeGroup("TWFu", bytes), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 3), "Man");
}

TEST(CBase64CoderTest, TextIsEmptyBeforeFirstUse)
{
    // A coder that has never encoded or decoded still gives an empty string and zero data length.
    const CBase64Coder coder;
    EXPECT_STREQ(coder.GetText(), "");
    EXPECT_EQ(coder.GetDataLength(), 0u);
}

} // namespace
