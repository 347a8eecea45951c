#pragma once
// The lock that keeps processes of this program from changing the same FTP
// folders at once: an exclusive flock on a file in the user's runtime
// folder. The kernel releases it when its holder ends, even by a crash.

#include <chrono>
#include <string>

namespace net {

class FtpFolderLock {
public:
    // Tries for up to `timeout`, every 50 ms. Owns() tells whether it got it.
    FtpFolderLock(const std::string& lockFile, std::chrono::milliseconds timeout);
    ~FtpFolderLock();
    FtpFolderLock(const FtpFolderLock&) = delete;
    FtpFolderLock& operator=(const FtpFolderLock&) = delete;

    bool Owns() const { return m_owned; }

    // <runtime folder>/BrenvikCAD/QVFTP_RecvNewDefFile.lock
    static std::string DefaultLockFile();

private:
    int m_fd = -1;
    bool m_owned = false;
};

} // namespace net
