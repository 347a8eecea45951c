/*
 * Holds an exclusive flock on a lock file, got by retrying a non-blocking attempt every 50 ms
 * until a deadline; Owns() reports the result, and the destructor closes the descriptor, which
 * releases the lock.
 */
#include "FtpFolderLock.h"

#include "platform/DataFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace net {

FtpFolderLock::FtpFolderLock(const std::string& lockFile, std::chrono::milliseconds timeout)
{
    m_fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_owned = true;
            return;
        }
        // Checked only after a failed try, so a zero timeout still makes exactly one attempt.
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

FtpFolderLock::~FtpFolderLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string FtpFolderLock::DefaultLockFile()
{
    return platform::JoinPath(platform::GetUserRuntimePath("BrenvikCAD"), "QVFTP_RecvNewDefFile.lock");
}

} // namespace net
