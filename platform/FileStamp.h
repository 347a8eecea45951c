#pragma once
// What tells one version of a file from another without reading it: which
// file it is (device and inode), its size and its modification time. A save
// that replaces a file (see SafeFileWriter) makes a new inode, so any save
// by another program changes the stamp, whatever the clock says.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;

    // The stamp of the file at `path` (links followed); nothing when there is
    // none.
    static std::optional<FileStamp> Of(const std::string& path);
};

} // namespace platform
