#include "FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The errno of a failed read, 0 after a complete one. The file is read to
// its end, not to its measured size: files under /proc and /sys report a
// size of 0 or of a page whatever they hold.
template <typename Buffer>
int ReadInto(const std::string& path, Buffer& bytes)
{
    bytes.clear();
    // Non-blocking, so that opening a FIFO cannot wait for a writer; it is
    // refused below like every file that is not regular.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    int error = 0;
    if (fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        error = EFBIG;
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t done = 0;
    try {
        // Room for the measured size and one more byte, so that a file that
        // is what it claims ends with one read that returns 0.
        bytes.resize(error == 0 ? static_cast<std::size_t>(st.st_size) + 1 : 0);
        while (error == 0) {
            if (done == bytes.size())
                bytes.resize(std::min(done + kChunk, kMaxFileBytes + 1));
            const ssize_t got = read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
            if (got < 0 && errno != EINTR)
                error = errno;
            else if (got == 0)
                break;
            else if (got > 0)
                done += static_cast<std::size_t>(got);
            if (done > kMaxFileBytes)
                error = EFBIG; // grew past the limit while being read
        }
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
    }
    close(fd);
    if (error != 0)
        bytes.clear();
    else
        bytes.resize(done);
    return error;
}

template <typename Buffer>
bool Read(const std::string& path, Buffer& bytes, int* error)
{
    const int failure = ReadInto(path, bytes);
    if (error)
        *error = failure;
    return failure == 0;
}

} // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int* error) { return Read(path, bytes, error); }

bool ReadFileBytes(const std::string& path, std::string& bytes, int* error) { return Read(path, bytes, error); }

} // namespace platform
