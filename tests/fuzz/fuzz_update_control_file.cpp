// The control file comes from the update server: reading any bytes as one,
// and checking an updater against it, must not crash.

#include "net/UpdateCheck.h"
#include "net/UpdateControlFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader takes a path: the bytes go to a file in memory.
    static const int fd = ::memfd_create("BVDlt.ini", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    // The file itself stands in for the updater.
    net::IsUpdaterVerified(net::ReadUpdateControlFile(path), path);
    return 0;
}
