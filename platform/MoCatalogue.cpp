/*
 * Serialises translations as .mo bytes: a seven-word header, a (length, offset) table for the
 * originals, one for the translations, then the NUL-terminated strings. The map's key order keeps
 * the originals byte-sorted, and the header entry is inserted first so that count and offsets
 * include it.
 */
#include "MoCatalogue.h"

#include <cstdint>

namespace platform {

namespace {

constexpr uint32_t kMoMagic = 0x950412de;
constexpr uint32_t kHeaderBytes = 7 * 4;

void AppendU32(std::string& out, uint32_t value)
{
    // Least significant byte first, which gives the little-endian layout.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

} // namespace

std::string BuildMoCatalogue(std::map<std::string, std::string> translations)
{
    translations[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const auto count = static_cast<uint32_t>(translations.size());
    const uint32_t originalTable = kHeaderBytes;
    // Each entry is two 32-bit words: three translations plus the header entry give count 4, the
    // translation table at 28 + 32 = 60 and the strings at 92.
    const uint32_t translationTable = originalTable + 8 * count;
    const uint32_t stringsStart = translationTable + 8 * count;

    std::string tables;
    std::string strings;
    // Each table lists (length without the NUL, offset) pairs; the originals'
    // strings come first, then the translations'.
    const auto appendEntry = [&](const std::string& text) {
        AppendU32(tables, static_cast<uint32_t>(text.size()));
        AppendU32(tables, stringsStart + static_cast<uint32_t>(strings.size()));
        strings += text;
        strings.push_back('\0');
    };
    for (const auto& entry : translations)
        appendEntry(entry.first);
    for (const auto& entry : translations)
        appendEntry(entry.second);

    std::string mo;
    for (const uint32_t field : {kMoMagic, uint32_t{0}, count, originalTable, translationTable, uint32_t{0}, stringsStart})
        AppendU32(mo, field);
    return mo + tables + strings;
}

} // namespace platform
