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
#include <span>
#include <stdexcept>
#include <string>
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
    uint16_t ReadWord()
    {
        const uint8_t* p = Take(2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    uint32_t ReadU32()
    {
        const uint8_t* p = Take(4);
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    // Longs, BOOLs (kept exactly as read), counts and versions.
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
    double ReadDouble()
    {
        const uint8_t* p = Take(8);
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | p[i];
        return std::bit_cast<double>(bits);
    }
    // An 8-bit string; a string tagged as UTF-16 (0xFF, 0xFFFE, then its
    // length in UTF-16 units in the same scheme) comes back as Windows-1252
    // with '?' for what the code page cannot hold. The 64-bit length form is
    // rejected.
    std::string ReadString();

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

    std::span<const uint8_t> m_bytes;
    std::size_t m_position = 0;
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
    void WriteString(const std::string& text);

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

inline void CopyStringMap(StringMap& target, const StringMap& source) { target = source; }

// The bytes a record stores (its storing Serialize into a fresh buffer).
template <class Record>
std::vector<uint8_t> StoreRecord(const Record& record)
{
    ArchiveWriter archive;
    record.Serialize(archive);
    return archive.TakeBytes();
}

