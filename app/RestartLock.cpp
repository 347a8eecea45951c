#include "RestartLock.h"

#include "platform/CSubProcess.h"
#include "platform/DataFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The lock of a restart this process started; kept open until the process
// ends.
int g_restartLock = -1;

int OpenLockFile()
{
    const std::string folder = platform::GetUserRuntimePath("BrenvikCAD");
    if (folder.empty())
        return -1;
    return ::open(platform::JoinPath(folder, "restart.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

int LockInterrupted(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Waits for whoever holds the lock, then lets go of it.
void WaitAndClose(int fd)
{
    LockInterrupted(fd, LOCK_EX);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

} // namespace

bool LaunchRestart(const std::string& program)
{
    if (g_restartLock >= 0)
        return false;
    const int fd = OpenLockFile();
    if (fd < 0)
        return false;
    if (LockInterrupted(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            WaitAndClose(fd);
        else
            ::close(fd);
        return false;
    }
    CSubProcess process;
    if (!process.Start(program, {"--Restart"}, "")) {
        ::close(fd);
        return false;
    }
    g_restartLock = fd;
    return true;
}

void WaitForPreviousInstance()
{
    const int fd = OpenLockFile();
    if (fd >= 0)
        WaitAndClose(fd);
}
