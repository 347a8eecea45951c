#include "ElfSection.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <elf.h>

namespace platform {
namespace {

// The structs are read by copying bytes, which matches the file only on a
// little-endian host; every host we build for is one.
static_assert(std::endian::native == std::endian::little, "the ELF reader expects a little-endian host");

// True when [offset, offset + size) lies inside an image of `length` bytes,
// without overflowing.
bool InBounds(std::uint64_t offset, std::uint64_t size, std::size_t length)
{
    return offset <= length && size <= length - offset;
}

template <typename T>
T ReadAt(std::string_view image, std::uint64_t offset)
{
    T value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

} // namespace

std::optional<std::string_view> FindElfSection(std::string_view image, std::string_view name)
{
    if (image.size() < sizeof(Elf64_Ehdr))
        return std::nullopt;
    const auto header = ReadAt<Elf64_Ehdr>(image, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    if (header.e_shoff == 0 || header.e_shentsize < sizeof(Elf64_Shdr))
        return std::nullopt;

    const std::uint64_t tableOffset = header.e_shoff;
    const std::uint64_t entrySize = header.e_shentsize;
    auto sectionHeader = [&](std::uint64_t index) {
        return ReadAt<Elf64_Shdr>(image, tableOffset + index * entrySize);
    };
    if (!InBounds(tableOffset, entrySize, image.size()))
        return std::nullopt;

    // With many sections the real count and the name table's index live in
    // the first section header.
    std::uint64_t count = header.e_shnum;
    std::uint64_t namesIndex = header.e_shstrndx;
    if (count == 0)
        count = sectionHeader(0).sh_size;
    if (namesIndex == SHN_XINDEX)
        namesIndex = sectionHeader(0).sh_link;
    if (count > (image.size() - tableOffset) / entrySize || namesIndex >= count)
        return std::nullopt;

    const Elf64_Shdr namesHeader = sectionHeader(namesIndex);
    if (namesHeader.sh_type == SHT_NOBITS || !InBounds(namesHeader.sh_offset, namesHeader.sh_size, image.size()))
        return std::nullopt;
    const std::string_view names = image.substr(namesHeader.sh_offset, namesHeader.sh_size);

    for (std::uint64_t i = 0; i < count; ++i) {
        const Elf64_Shdr section = sectionHeader(i);
        if (section.sh_type == SHT_NULL || section.sh_name >= names.size())
            continue; // an inactive entry, or a name outside the table
        const std::string_view rest = names.substr(section.sh_name);
        const auto end = rest.find('\0');
        if (end == std::string_view::npos || rest.substr(0, end) != name)
            continue;
        if (section.sh_type == SHT_NOBITS || !InBounds(section.sh_offset, section.sh_size, image.size()))
            return std::nullopt;
        return image.substr(section.sh_offset, section.sh_size);
    }
    return std::nullopt;
}

} // namespace platform
