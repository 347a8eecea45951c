/*
 * Holds an exclusive flock on a file in the per-user runtime folder. The constructor only opens
 * the file, TryLock or Lock takes the lock, and the destructor releases it by closing the
 * descriptor.
 */
#include "RuntimeLock.h"

#include "platform/DataFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Retries while a signal interrupts flock, so EINTR never counts as a failure to lock.
int LockInterrupted(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

RuntimeLock::RuntimeLock(const std::string& name) : m_folder(platform::GetUserRuntimePath("BrenvikCAD"))
{
    if (!m_folder.empty())
        m_fd = ::open(platform::JoinPath(m_folder, name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

RuntimeLock::~RuntimeLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

RuntimeLock::Attempt RuntimeLock::TryLock()
{
    if (m_fd < 0)
        return Attempt::Failed;
    if (LockInterrupted(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_held = true;
        return Attempt::Taken;
    }
    return errno == EWOULDBLOCK ? Attempt::HeldElsewhere : Attempt::Failed;
}

bool RuntimeLock::Lock()
{
    m_held = m_fd >= 0 && LockInterrupted(m_fd, LOCK_EX) == 0;
    return m_held;
}
