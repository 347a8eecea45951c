#include "FileBytes.h"

#include <filesystem>
#include <fstream>
#include <new>

namespace platform {
namespace {

template <typename Buffer>
bool ReadInto(const std::string& path, Buffer& bytes)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size < 0)
        return false;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return false;
    } catch (const std::length_error&) {
        bytes.clear();
        return false;
    }
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    return file.gcount() == size;
}

} // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) { return ReadInto(path, bytes); }

bool ReadFileBytes(const std::string& path, std::string& bytes) { return ReadInto(path, bytes); }

} // namespace platform
