#include "ElfSection.h"

#include "platform/FileBytes.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The structs are read by copying bytes, which matches the file only on a
// little-endian host; every host we build for is one.
static_assert(std::endian::native == std::endian::little, "the ELF reader expects a little-endian host");

// True when [offset, offset + size) lies inside `length` bytes, without
// overflowing.
bool InBounds(std::uint64_t offset, std::uint64_t size, std::uint64_t length)
{
    return offset <= length && size <= length - offset;
}

// Where a section's contents lie in the file.
struct Extent {
    std::uint64_t offset;
    std::uint64_t size;
};

// The bytes of an image in memory or of a file, read piece by piece. Every
// read is checked against the length first.
class ByteSource {
public:
    // Copies `size` bytes from `offset` to `out`; false when they are not
    // all there or cannot be read.
    using Reader = std::function<bool(std::uint64_t offset, std::size_t size, void* out)>;

    ByteSource(std::uint64_t length, Reader reader) : m_length(length), m_reader(std::move(reader)) {}

    std::uint64_t Length() const { return m_length; }

    bool Read(std::uint64_t offset, std::size_t size, void* out) const
    {
        return InBounds(offset, size, m_length) && m_reader(offset, size, out);
    }

    template <typename T>
    std::optional<T> ReadAt(std::uint64_t offset) const
    {
        T value;
        if (!Read(offset, sizeof value, &value))
            return std::nullopt;
        return value;
    }

private:
    std::uint64_t m_length;
    Reader m_reader;
};

// True when the name table entry at `at` (in `names`) is `name`, terminated.
bool NameIs(const ByteSource& source, const Extent& names, std::uint64_t at, std::string_view name)
{
    const std::uint64_t length = name.size() + 1;
    if (!InBounds(at, length, names.size))
        return false;
    std::string stored(length, '\0');
    return source.Read(names.offset + at, stored.size(), stored.data()) && stored.compare(0, name.size(), name) == 0 &&
           stored.back() == '\0';
}

std::optional<Extent> LocateSection(const ByteSource& source, std::string_view name)
{
    const auto header = source.ReadAt<Elf64_Ehdr>(0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64 ||
        header->e_ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    if (header->e_shoff == 0 || header->e_shentsize < sizeof(Elf64_Shdr))
        return std::nullopt;

    const std::uint64_t tableOffset = header->e_shoff;
    const std::uint64_t entrySize = header->e_shentsize;
    if (!InBounds(tableOffset, entrySize, source.Length()))
        return std::nullopt;
    // Callers check the index against the count first; only the first
    // header is read before the count is known, and it lies in the file.
    auto sectionHeader = [&](std::uint64_t index) { return source.ReadAt<Elf64_Shdr>(tableOffset + index * entrySize); };

    // With many sections the real count and the name table's index live in
    // the first section header.
    std::uint64_t count = header->e_shnum;
    std::uint64_t namesIndex = header->e_shstrndx;
    const auto first = sectionHeader(0);
    if (!first)
        return std::nullopt;
    if (count == 0)
        count = first->sh_size;
    if (namesIndex == SHN_XINDEX)
        namesIndex = first->sh_link;
    if (count > (source.Length() - tableOffset) / entrySize || namesIndex >= count)
        return std::nullopt;

    const auto namesHeader = sectionHeader(namesIndex);
    if (!namesHeader || namesHeader->sh_type == SHT_NOBITS ||
        !InBounds(namesHeader->sh_offset, namesHeader->sh_size, source.Length()))
        return std::nullopt;
    const Extent names{namesHeader->sh_offset, namesHeader->sh_size};

    for (std::uint64_t i = 0; i < count; ++i) {
        const auto section = sectionHeader(i);
        if (!section)
            return std::nullopt;
        if (section->sh_type == SHT_NULL || !NameIs(source, names, section->sh_name, name))
            continue; // an inactive entry, another name, or a name outside the table
        if (section->sh_type == SHT_NOBITS || !InBounds(section->sh_offset, section->sh_size, source.Length()))
            return std::nullopt;
        return Extent{section->sh_offset, section->sh_size};
    }
    return std::nullopt;
}

// Reads exactly `size` bytes at `offset`.
bool ReadFully(int fd, std::uint64_t offset, std::size_t size, void* out)
{
    auto* bytes = static_cast<char*>(out);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

std::optional<std::string_view> FindElfSection(std::string_view image, std::string_view name)
{
    const ByteSource source(image.size(), [image](std::uint64_t offset, std::size_t size, void* out) {
        std::memcpy(out, image.data() + offset, size);
        return true;
    });
    const auto extent = LocateSection(source, name);
    if (!extent)
        return std::nullopt;
    return image.substr(extent->offset, extent->size);
}

std::optional<std::string> ReadElfSection(const std::string& path, std::string_view name)
{
    // Non-blocking, so that opening a FIFO cannot wait for a writer; it is
    // refused below like every file that is not regular.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> contents;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const ByteSource source(static_cast<std::uint64_t>(st.st_size),
                                [fd](std::uint64_t offset, std::size_t size, void* out) {
                                    return ReadFully(fd, offset, size, out);
                                });
        const auto extent = LocateSection(source, name);
        if (extent && extent->size <= kMaxFileBytes) {
            std::string bytes(static_cast<std::size_t>(extent->size), '\0');
            if (source.Read(extent->offset, bytes.size(), bytes.data()))
                contents = std::move(bytes);
        }
    }
    close(fd);
    return contents;
}

} // namespace platform
