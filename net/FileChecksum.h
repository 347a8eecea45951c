#pragma once
// The checksum that vouches for a downloaded program: SHA-256, written as 64
// hex digits (either case is accepted when comparing).

#include <optional>
#include <string>

namespace net {

// The SHA-256 of the file's bytes in lower-case hex; nullopt when the file
// cannot be read.
std::optional<std::string> FileSha256Hex(const std::string& path);

// True when the file can be read and its SHA-256 equals `expectedHex`.
bool FileMatchesChecksum(const std::string& path, const std::string& expectedHex);

} // namespace net
