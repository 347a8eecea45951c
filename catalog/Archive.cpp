#include "catalog/Archive.h"

#include "platform/CodePage.h"

#include <bit>
#include <cstring>

void ArchiveReader::ThrowEndsEarly()
{
    throw ArchiveError("archive ends early");
}

std::string ArchiveReader::ReadString()
{
    bool utf16 = false;
    std::size_t length = ReadByte();
    if (length == 0xFF) {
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
    }
    if (!utf16) {
        const uint8_t* p = Take(length);
        return std::string(reinterpret_cast<const char*>(p), length);
    }
    if (length > Remaining() / 2)
        ThrowEndsEarly();
    const uint8_t* p = Take(length * 2);
    std::u16string units(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return platform::EncodeCp1252(platform::DecodeUtf16(units));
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

void ArchiveWriter::WriteString(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < 0xFF) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(static_cast<uint16_t>(length));
    } else {
        if (length >= 0xFFFFFFFF)
            throw ArchiveError("string too long for the archive");
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteU32(static_cast<uint32_t>(length));
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

namespace {

// A map entry: two empty strings at least.
constexpr std::size_t kMinimumEntryBytes = 2;

} // namespace

void SerializeStringMap(ArchiveReader& archive, StringMap& map)
{
    map.clear();
    const int32_t count = archive.ReadI32();
    map.reserve(archive.PlausibleCount(count, kMinimumEntryBytes));
    for (int32_t i = 0; i < count; ++i) {
        std::string key = archive.ReadString();
        map.insert_or_assign(std::move(key), archive.ReadString());
    }
}

void SerializeStringMap(ArchiveWriter& archive, const StringMap& map)
{
    archive.WriteU32(static_cast<uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        archive.WriteString(key);
        archive.WriteString(value);
    }
}

