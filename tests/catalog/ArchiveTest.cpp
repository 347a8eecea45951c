/*
 * Checks the byte format that ArchiveWriter produces and ArchiveReader consumes. It covers
 * little-endian numbers, string lengths that grow from one to three to seven bytes, UTF-16 tagged
 * strings that read back as Windows-1252, damaged input that throws ArchiveError, and string maps
 * stored in key order and replaced on loading. Most tests write with a writer, open a reader over
 * writer.Bytes() and read the same calls back in the same order. A Remaining() of 0 or a trailing
 * 0xC0FFEE sentinel proves that a read stopped exactly at the end of what it should consume.
 * PlausibleCount is checked against a fixed 100-byte buffer.
 */
#include "catalog/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Builds a byte vector from int literals, each narrowed by the cast, so that tables can mix hex
// values with characters such as 'a'.
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (int value : values)
        bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

TEST(ArchiveTest, NumbersAreLittleEndian)
{
    ArchiveWriter writer;
    writer.WriteI32(-2);
    writer.WriteU32(0x12345678);
    writer.WriteDouble(1.0);
    writer.WriteWord(0xABCD);
    // Worked bytes: -2 in two's complement is FE FF FF FF, and 0x12345678 goes lowest byte first
    // as 78 56 34 12. 1.0 is the IEEE-754 double 0x3FF0000000000000, whose two high bytes F0 3F
    // come last, and the word 0xABCD is CD AB, giving 18 bytes in all.
    EXPECT_EQ(writer.Bytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                                     0xCD, 0xAB}));

    ArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadI32(), -2);
    EXPECT_EQ(reader.ReadU32(), 0x12345678u);
    EXPECT_EQ(reader.ReadDouble(), 1.0);
    EXPECT_EQ(reader.ReadWord(), 0xABCD);
    // Nothing is left over, so each read took the same width its write produced: 4, 4, 8 and 2
    // bytes.
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveTest, StringLengthTakesOneThreeOrSevenBytes)
{
    struct Case {
        std::size_t length;
        std::vector<uint8_t> prefix;
    };
    // Lengths up to 254 fit in one byte. 0xFF escapes to a little-endian word, so 255 is FF FF 00
    // and 65533 is FF FD FF. A word of 0xFFFF escapes again to a 32-bit length, which 65534 takes
    // (FF FF FF then FE FF 00 00), as does 70000 = 0x11170, written as 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Every character is the non-ASCII byte 0xE4, and ReadString must hand it back unchanged.
        const std::string text(c.length, '\xE4');
        ArchiveWriter writer;
        writer.WriteString(text);
        const std::vector<uint8_t>& bytes = writer.Bytes();
        // The size check shows that the prefix is followed by exactly one byte per character, with
        // no terminator.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));

        ArchiveReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveTest, Utf16TaggedStringReadsAsWindows1252)
{
    // "Grüße" and a Cyrillic letter the code page cannot hold.
    const std::u16string text = u"Gr\u00FC\u00DFe \u0416";
    ArchiveWriter writer;
    // A UTF-16 string is marked by the byte 0xFF followed by the word 0xFFFE. Then comes a length
    // byte counting 16-bit units, here 7.
    writer.WriteByte(0xFF);
    writer.WriteWord(0xFFFE);
    writer.WriteByte(static_cast<uint8_t>(text.size()));
    // Each unit goes out as a little-endian word, so ü is FC 00.
    for (char16_t unit : text)
        writer.WriteWord(unit);
    // The sentinel after the 7 units shows that the reader took exactly 14 bytes of text.
    writer.WriteU32(0xC0FFEE);

    ArchiveReader reader(writer.Bytes());
    // ü and ß become the single bytes 0xFC and 0xDF, and the letter that Windows-1252 lacks
    // becomes '?'.
    EXPECT_EQ(reader.ReadString(), "Gr\xFC\xDF" "e ?");
    EXPECT_EQ(reader.ReadU32(), 0xC0FFEEu);
}

TEST(ArchiveTest, Utf16TaggedStringWithWordLength)
{
    ArchiveWriter writer;
    writer.WriteByte(0xFF);
    writer.WriteWord(0xFFFE);
    // After the tag, a length byte of 0xFF escapes to a word, here 300 units, just as with 8-bit
    // lengths.
    writer.WriteByte(0xFF);
    writer.WriteWord(300);
    for (int i = 0; i < 300; ++i)
        writer.WriteWord(u'x');

    ArchiveReader reader(writer.Bytes());
    // The 300 UTF-16 'x' units read back as 300 single bytes.
    EXPECT_EQ(reader.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveTest, DamagedStreamsThrowArchiveError)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        void (*read)(ArchiveReader&);
    };
    // Each case declares more bytes than follow, or uses the 64-bit length form. In that form,
    // after FF, FF FF and FF FF FF FF, the eight-byte length is only 1 and one byte follows, yet
    // the read must still throw. In "huge UTF-16 length" the unit count escapes through 0xFF and
    // 0xFFFF to 0x7FFFFFFF units while two bytes remain. "Huge map count" asks for 0x7FFFFFFF
    // pairs with one pair behind it.
    const Case cases[] = {
        {"short DWORD", Bytes({1, 2, 3}), [](ArchiveReader& r) { r.ReadI32(); }},
        {"short double", Bytes({1, 2, 3, 4, 5, 6, 7}), [](ArchiveReader& r) { r.ReadDouble(); }},
        {"empty string length", Bytes({}), [](ArchiveReader& r) { r.ReadString(); }},
        {"string longer than the data", Bytes({10, 'a', 'b', 'c'}), [](ArchiveReader& r) { r.ReadString(); }},
        {"huge DWORD length", Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'}),
         [](ArchiveReader& r) { r.ReadString(); }},
        {"64-bit length form", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'a'}),
         [](ArchiveReader& r) { r.ReadString(); }},
        {"UTF-16 string longer than the data", Bytes({0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 'c'}),
         [](ArchiveReader& r) { r.ReadString(); }},
        {"huge UTF-16 length", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),
         [](ArchiveReader& r) { r.ReadString(); }},
        // Strings read as views or passed over check the same lengths.
        {"viewed string longer than the data", Bytes({10, 'a', 'b', 'c'}), [](ArchiveReader& r) { r.ReadStringView(); }},
        {"viewed UTF-16 string longer than the data", Bytes({0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 'c'}),
         [](ArchiveReader& r) { r.ReadStringView(); }},
        {"skipped string longer than the data", Bytes({10, 'a', 'b', 'c'}), [](ArchiveReader& r) { r.SkipString(); }},
        {"skipped huge UTF-16 length", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),
         [](ArchiveReader& r) { r.SkipString(); }},
        {"huge map count", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 'k', 1, 'v', 0, 0, 0, 0, 0, 0}),
         [](ArchiveReader& r) {
             StringMap map;
             SerializeStringMap(r, map);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads from a fresh reader over its own bytes.
        ArchiveReader reader(c.bytes);
        EXPECT_THROW(c.read(reader), ArchiveError);
    }
}

TEST(ArchiveTest, StringMapStoresInKeyOrder)
{
    StringMap map;
    map.insert_or_assign("EN", "Pipe");
    map.insert_or_assign("DE", "Rohr");
    ArchiveWriter writer;
    SerializeStringMap(writer, map);
    // Keys come out sorted although EN went in first. The record is a 4-byte count of 2, then for
    // each pair a key and a value, each with its one-byte length.
    EXPECT_EQ(writer.Bytes(), Bytes({2, 0, 0, 0, 2, 'D', 'E', 4, 'R', 'o', 'h', 'r', 2, 'E', 'N', 4, 'P', 'i', 'p',
                                     'e'}));
}

// A stored map of `count` languages "AA", "BB", ... with 20-letter texts.
std::vector<uint8_t> ManyLanguages(int count)
{
    ArchiveWriter writer;
    writer.WriteI32(count);
    // A count of 12 writes the keys "AA" through "LL", each with a 20-letter value of the same
    // letter.
    for (char c = 'A'; c < 'A' + count; ++c) {
        writer.WriteString(std::string(2, c));
        writer.WriteString(std::string(20, c));
    }
    return writer.TakeBytes();
}

TEST(ArchiveTest, StringMapLoadingReplacesContent)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        StringMap expected;
    };
    // A count of 0 or -1 leaves the map empty and reads nothing after the count. A repeated key
    // keeps its last value, and keys that arrive out of order still give a map equal to the sorted
    // expectation.
    const Case cases[] = {
        {"count 0", Bytes({0, 0, 0, 0}), {}},
        {"count -1", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), {}},
        {"repeated key keeps the last value", Bytes({2, 0, 0, 0, 2, 'D', 'E', 1, 'a', 2, 'D', 'E', 1, 'b'}),
         {{"DE", "b"}}},
        {"keys out of order", Bytes({3, 0, 0, 0, 2, 'N', 'L', 1, 'n', 2, 'D', 'E', 1, 'd', 2, 'E', 'N', 1, 'e'}),
         {{"DE", "d"}, {"EN", "e"}, {"NL", "n"}}},
        // UTF-16 texts are converted before the map copies them.
        {"UTF-16 among 8-bit texts",
         Bytes({2, 0, 0, 0, 0xFF, 0xFE, 0xFF, 2, 'N', 0, 'L', 0, 1, 'n', 2, 'D', 'E', 0xFF, 0xFE, 0xFF, 5, 'G', 0, 'r', 0,
                0xFC, 0, 0xDF, 0, 'e', 0}),
         {{"DE", "Gr\xFC\xDF" "e"}, {"NL", "n"}}},
        {"more languages than most maps hold", ManyLanguages(12), [] {
             StringMap expected;
             for (char c = 'A'; c < 'A' + 12; ++c)
                 expected.insert_or_assign(std::string(2, c), std::string(20, c));
             return expected;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = c.bytes;
        // Appends EE FF C0 00, the little-endian 0xC0FFEE read at the end, so the map load must
        // stop right after its last pair.
        bytes.insert(bytes.end(), {0xEE, 0xFF, 0xC0, 0x00});
        // The "FR" entry appears in no expected map, so loading replaces the content rather than
        // adding to it.
        StringMap map{{"FR", "old"}};
        ArchiveReader reader(bytes);
        SerializeStringMap(reader, map);
        EXPECT_EQ(map, c.expected);
        EXPECT_EQ(reader.ReadU32(), 0xC0FFEEu);
    }
}

TEST(ArchiveTest, PlausibleCountIsBoundedByTheBytesLeft)
{
    struct Case {
        int32_t count;
        std::size_t recordBytes;
        std::size_t expected;
    };
    const std::vector<uint8_t> bytes(100);
    // With 100 bytes left, the count is clamped to between 0 and 100 / recordBytes. Records of 4
    // bytes allow 25, so 26 and INT32_MAX both become 25. Records of 44 bytes allow 2, and a
    // 101-byte record allows none. Zero and negative counts give 0.
    const Case cases[] = {
        {0, 4, 0}, {-1, 4, 0}, {INT32_MIN, 4, 0}, {7, 4, 7}, {25, 4, 25}, {26, 4, 25}, {INT32_MAX, 4, 25},
        {INT32_MAX, 44, 2}, {3, 101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " records of " << c.recordBytes << " bytes");
        EXPECT_EQ(ArchiveReader(bytes).PlausibleCount(c.count, c.recordBytes), c.expected);
    }
}

} // namespace
