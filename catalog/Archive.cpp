/*
 * Implements the archive's out-of-line reading and writing. It covers long and UTF-16 string
 * headers, UTF-16 conversion, the writer's little-endian primitives, and loading and storing of
 * string maps. ReadString, ReadStringView and SkipString all start from ReadStringHeader, so all
 * three consume exactly the same bytes for a string. Every payload read goes through Take or
 * TakeUtf16, which throw before a pointer past the end is formed. The writer only appends, in the
 * order the reader expects.
 */
#include "catalog/Archive.h"

#include "platform/CodePage.h"

#include <array>
#include <bit>
#include <cstring>

void ArchiveReader::ThrowEndsEarly()
{
    throw ArchiveError("archive ends early");
}

// Called after a length byte of 0xFF. A word of 0xFFFE marks UTF-16, and the scheme restarts with
// a length byte counted in units. A word of 0xFFFF defers to a DWORD. So FF 2C 01 gives 300 bytes,
// FF FE FF 05 gives 5 units, and FF FE FF FF 2C 01 gives 300 units.
ArchiveReader::StringHeader ArchiveReader::ReadLongStringHeader()
{
    bool utf16 = false;
    // 0xFF means no length is known yet, so the word path below serves both plain long strings and
    // a UTF-16 length byte of 0xFF.
    std::size_t length = 0xFF;
    uint16_t word = ReadWord();
    if (word == 0xFFFE) {
        // UTF-16 tag: the length follows again, counted in UTF-16 units.
        utf16 = true;
        length = ReadByte();
        if (length == 0xFF)
            word = ReadWord();
    }
    if (length == 0xFF) {
        length = word;
        if (word == 0xFFFF) {
            uint32_t dword = ReadU32();
            if (dword == 0xFFFFFFFF)
                throw ArchiveError("64-bit string length");
            length = dword;
        }
    }
    return {length, utf16};
}

const uint8_t* ArchiveReader::TakeUtf16(std::size_t length)
{
    // Dividing what is left, instead of doubling the length, keeps a huge stored length from
    // overflowing. With 7 bytes left, 4 units (8 bytes) throw.
    if (length > Remaining() / 2)
        ThrowEndsEarly();
    return Take(length * 2);
}

std::string ArchiveReader::ReadUtf16(std::size_t length)
{
    const uint8_t* p = TakeUtf16(length);
    // Units are assembled low byte first on any host, then decoded and re-encoded by the platform
    // helpers.
    std::u16string units(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return platform::EncodeCp1252(platform::DecodeUtf16(units));
}

std::string ArchiveReader::ReadString()
{
    const StringHeader header = ReadStringHeader();
    if (header.utf16)
        return ReadUtf16(header.length);
    return std::string(reinterpret_cast<const char*>(Take(header.length)), header.length);
}

std::string_view ArchiveReader::ReadStringView()
{
    const StringHeader header = ReadStringHeader();
    if (header.utf16)
        return m_convertedTexts.emplace_front(ReadUtf16(header.length));
    return {reinterpret_cast<const char*>(Take(header.length)), header.length};
}

void ArchiveReader::SkipString()
{
    const StringHeader header = ReadStringHeader();
    if (header.utf16)
        TakeUtf16(header.length);
    else
        Take(header.length);
}

void ArchiveWriter::WriteByte(uint8_t value)
{
    m_bytes.push_back(value);
}

void ArchiveWriter::WriteWord(uint16_t value)
{
    m_bytes.push_back(static_cast<uint8_t>(value));
    m_bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void ArchiveWriter::WriteU32(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::WriteI32(int32_t value)
{
    WriteU32(static_cast<uint32_t>(value));
}

void ArchiveWriter::WriteDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        m_bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ArchiveWriter::WriteString(std::string_view text)
{
    const std::size_t length = text.size();
    // The cut-offs step around the reader's markers: a byte of 0xFF means a longer prefix follows,
    // and the words 0xFFFE and 0xFFFF mean UTF-16 and DWORD. So 300 bytes get FF 2C 01, and 70000
    // get FF FF FF 70 11 01 00.
    if (length < 0xFF) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(static_cast<uint16_t>(length));
    } else {
        // The reader rejects a DWORD of 0xFFFFFFFF as a 64-bit length, so that length and above
        // cannot be written.
        if (length >= 0xFFFFFFFF)
            throw ArchiveError("string too long for the archive");
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteU32(static_cast<uint32_t>(length));
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void SerializeStringMap(ArchiveReader& archive, StringMap& map)
{
    // The entries view into the bytes until the map copies them into its
    // block. A map holds a few languages: those are gathered on the stack;
    // beyond them the entries grow with what is actually read, never with
    // the stored count.
    std::array<StringMap::Entry, 8> few;
    std::size_t fewCount = 0;
    std::vector<StringMap::Entry> many;
    const int32_t count = archive.ReadI32();
    for (int32_t i = 0; i < count; ++i) {
        // Braced initialisation evaluates left to right, so the key is read before the value.
        const StringMap::Entry entry{archive.ReadStringView(), archive.ReadStringView()};
        if (fewCount < few.size()) {
            few[fewCount++] = entry;
            continue;
        }
        // At the ninth entry the eight gathered so far move into the vector once, keeping read
        // order.
        if (many.empty())
            many.assign(few.begin(), few.end());
        many.push_back(entry);
    }
    // The map gets every entry in read order. When eight or fewer were read, they come from the
    // stack array.
    map.assign(many.empty() ? std::span<StringMap::Entry>(few).first(fewCount) : std::span<StringMap::Entry>(many));
}

void SerializeStringMap(ArchiveWriter& archive, const StringMap& map)
{
    // The count is written unsigned and read back as int32_t.
    archive.WriteU32(static_cast<uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        archive.WriteString(key);
        archive.WriteString(value);
    }
}

