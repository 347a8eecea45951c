#pragma once
// Finding a named section in an ELF file.
//
// Linux executables carry no version resource; the build embeds the version
// block as a section instead (see CVersionInfo). The reader trusts none of
// the file's bytes: every offset, count and size is checked against the
// file's length before it is used, so a damaged, truncated or foreign file
// gives "no section", never a crash or an over-read. From a file on disk it
// reads the file header, the section headers, the names it compares and the
// one section found: a program of tens of megabytes is not read whole.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The contents of the first section called `name` in a 64-bit little-endian
// ELF image (a view into `image`), or nullopt when the image is not such a
// file, is damaged, or has no such section with contents in the file.
std::optional<std::string_view> FindElfSection(std::string_view image, std::string_view name);

// The same read from the regular file at `path`; nullopt also when the file
// cannot be opened or read, is no regular file, or the section is larger
// than any file the program reads whole (kMaxFileBytes).
std::optional<std::string> ReadElfSection(const std::string& path, std::string_view name);

} // namespace platform
