#pragma once
// The update server's control file ("BVDlt.txt", kept locally as
// "BVDlt.ini"): which updater is current, how it is vouched for, and the
// newest program version.
//
//   [Settings] Header   version block in which the updater's version is read
//   [Settings] Version  the current updater's product version, dotted
//   [Settings] Size     the current updater's size in bytes
//   [Settings] CRC      the current updater's SHA-256, hex
//   [APP]      Version  the newest program version, dotted

#include <cstdint>
#include <optional>
#include <string>

namespace net {

struct UpdateControl {
    std::string header;
    std::string updaterVersion;
    // nullopt when the file gives a negative size: no file has one, and it
    // must not turn into the "any size" value.
    std::optional<uint32_t> updaterSize;
    std::string updaterChecksum;
    std::string appVersion;
};

// Reads the control file at `path`; missing keys (or a missing file) give
// empty texts and size 0.
UpdateControl ReadUpdateControlFile(const std::string& path);

} // namespace net
