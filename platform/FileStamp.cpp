/*
 * Builds a stamp from stat, which follows symbolic links; a missing or unreadable file gives
 * nothing.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> FileStamp::Of(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    // Nanoseconds from st_mtim catch two saves within one second.
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
                     static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

} // namespace platform
