#pragma once
// Finding a named section in an ELF file held in memory.
//
// Linux executables carry no version resource; the build embeds the version
// block as a section instead (see CVersionInfo). The reader takes the whole
// file as bytes and trusts none of them: every offset, count and size is
// checked against the image before it is used, so a damaged, truncated or
// foreign file gives "no section", never a crash or an over-read.

#include <optional>
#include <string_view>

namespace platform {

// The contents of the first section called `name` in a 64-bit little-endian
// ELF image (a view into `image`), or nullopt when the image is not such a
// file, is damaged, or has no such section with contents in the file.
std::optional<std::string_view> FindElfSection(std::string_view image, std::string_view name);

} // namespace platform
