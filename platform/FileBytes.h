#pragma once
// Reading a whole file into memory, the one way every reader does it.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The bytes of a regular file (a device or a pipe could be read forever, so
// anything else fails). False when the file cannot be opened or read, or is
// too large to hold.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
bool ReadFileBytes(const std::string& path, std::string& bytes);

} // namespace platform
