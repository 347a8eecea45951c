#pragma once
// The byte stream of the catalogue file, of the catalogue records a drawing
// stores beside itself and of the drawing's items.
//
// The stream has no header: little-endian numbers, IEEE doubles, and
// length-prefixed 8-bit strings (length below 255 in one byte; else 0xFF and
// a WORD below 0xFFFE; else 0xFF, 0xFFFF and a DWORD). The file formats'
// "long", BOOL, counts and versions are all 32 bits (int32_t). A record
// writes its own version first and then its fields; a reader accepts every
// older version.
//
// Catalogues and drawings are outside input: a reader never trusts a length
// or a count. Whatever would read past the end throws ArchiveError before
// anything is allocated for it.

#include "catalog/StringMap.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};


// Reads primitives from bytes it does not own; the bytes must outlive it.
// The number readers are inline: a catalogue load makes millions of calls.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    uint8_t ReadByte() { return *Take(1); }
    uint16_t ReadWord() { return LoadLittleEndian<uint16_t>(Take(2)); }
    uint32_t ReadU32() { return LoadLittleEndian<uint32_t>(Take(4)); }
    // Longs, BOOLs (kept exactly as read), counts and versions.
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
    double ReadDouble() { return std::bit_cast<double>(LoadLittleEndian<uint64_t>(Take(8))); }
    // An 8-bit string; a string tagged as UTF-16 (0xFF, 0xFFFE, then its
    // length in UTF-16 units in the same scheme) comes back as Windows-1252
    // with '?' for what the code page cannot hold. The 64-bit length form is
    // rejected.
    std::string ReadString();
    // The same text as a view, without a copy: into the bytes, or, for a
    // UTF-16 string, into its conversion, which the reader keeps until it
    // goes.
    std::string_view ReadStringView();
    // Passes over a string nothing reads.
    void SkipString();

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    // How many of `count` records could still follow when each takes at
    // least `minimumRecordBytes`: what a reader may reserve for them, so a
    // damaged count never allocates more than the data could fill.
    std::size_t PlausibleCount(int32_t count, std::size_t minimumRecordBytes) const
    {
        if (count <= 0)
            return 0;
        return std::min(static_cast<std::size_t>(count), Remaining() / minimumRecordBytes);
    }

private:
    struct StringHeader {
        std::size_t length;  // in bytes, or in UTF-16 units
        bool utf16;
    };
    // Most strings are shorter than 255 bytes: their one-byte length is
    // read inline.
    StringHeader ReadStringHeader()
    {
        const uint8_t length = ReadByte();
        return length != 0xFF ? StringHeader{length, false} : ReadLongStringHeader();
    }
    StringHeader ReadLongStringHeader();
    // The bytes of `length` UTF-16 units; throws when fewer are left.
    const uint8_t* TakeUtf16(std::size_t length);
    std::string ReadUtf16(std::size_t length);

    // The next `count` bytes; throws when fewer are left.
    const uint8_t* Take(std::size_t count)
    {
        if (count > Remaining())
            ThrowEndsEarly();
        const uint8_t* data = m_bytes.data() + m_position;
        m_position += count;
        return data;
    }
    [[noreturn]] static void ThrowEndsEarly();

    // A little-endian number at `p`, which need not be aligned.
    template <class Unsigned>
    static Unsigned LoadLittleEndian(const uint8_t* p)
    {
        Unsigned value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, p, sizeof value);
        } else {
            for (std::size_t i = sizeof value; i-- > 0;)
                value = static_cast<Unsigned>((value << 8) | p[i]);
        }
        return value;
    }

    std::span<const uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::forward_list<std::string> m_convertedTexts;  // what ReadStringView's views of UTF-16 strings see
};

// Appends primitives to a byte buffer in memory (also used to compare
// records byte for byte).
class ArchiveWriter {
public:
    void WriteByte(uint8_t value);
    void WriteWord(uint16_t value);
    void WriteU32(uint32_t value);
    void WriteI32(int32_t value);
    void WriteDouble(double value);
    // Always the 8-bit form with the shortest length prefix.
    void WriteString(std::string_view text);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

// Loading empties the map, reads a count and that many (key, value) pairs; a
// repeated key keeps its last value, a count of 0 or less reads nothing more.
void SerializeStringMap(ArchiveReader& archive, StringMap& map);
// Storing writes the count and the pairs in ascending key order.
void SerializeStringMap(ArchiveWriter& archive, const StringMap& map);

// The bytes a record stores (its storing Serialize into a fresh buffer).
template <class Record>
std::vector<uint8_t> StoreRecord(const Record& record)
{
    ArchiveWriter archive;
    record.Serialize(archive);
    return archive.TakeBytes();
}

