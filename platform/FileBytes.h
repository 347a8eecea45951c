#pragma once
// Reading a whole file into memory, the one way every reader does it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// No file the program reads comes near this size; a larger one is refused
// before it is read, so junk of gigabytes neither freezes the program nor
// fills its memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

// The bytes of a regular file, read to its end whatever size it reports (a
// device or a pipe could be read forever, so anything else fails). False
// when the file cannot be opened or read, or is or grows larger than
// kMaxFileBytes. `error` (optional) receives the errno of the
// failure: EISDIR for a folder, EINVAL for another kind of file, EFBIG for
// one too large.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int* error = nullptr);
bool ReadFileBytes(const std::string& path, std::string& bytes, int* error = nullptr);

} // namespace platform
