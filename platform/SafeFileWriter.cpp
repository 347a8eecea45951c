#include "SafeFileWriter.h"

#include "platform/DataFolders.h"
#include "platform/NumberFormat.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<unsigned> g_tempCounter{0};

} // namespace

SafeFileWriter::SafeFileWriter(std::string path, mode_t mode) : m_path(std::move(path))
{
    // A hidden name beside the target, unique per process and writer; the
    // exclusive create never reuses a file someone else put there.
    const std::string folder = FolderOfPath(m_path);
    const std::string name = m_path.substr(folder.size());
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempPath = folder + "." + name + FormatText(".%ld.%u.tmp", static_cast<long>(getpid()), g_tempCounter++);
        m_fd = open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempPath.clear();
        Fail(errno ? errno : EEXIST);
        return;
    }
    struct stat existing {};
    if (stat(m_path.c_str(), &existing) == 0 && fchmod(m_fd, existing.st_mode & mode & 07777) != 0)
        Fail(errno);
}

SafeFileWriter::~SafeFileWriter()
{
    if (m_fd >= 0)
        close(m_fd);
    if (!m_committed && !m_tempPath.empty())
        unlink(m_tempPath.c_str());
}

void SafeFileWriter::Fail(int error)
{
    if (m_error == 0)
        m_error = error;
}

bool SafeFileWriter::Write(std::string_view bytes)
{
    while (Ok() && !bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR)
                Fail(errno);
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Ok();
}

bool SafeFileWriter::Commit()
{
    if (!Ok() || m_committed)
        return Ok() && m_committed;
    if (fsync(m_fd) != 0)
        Fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        Fail(errno);
    if (Ok() && rename(m_tempPath.c_str(), m_path.c_str()) != 0)
        Fail(errno);
    if (!Ok())
        return false;
    m_committed = true;

    // The rename is done; a folder that cannot be synced (some file systems
    // refuse) does not make the save a failure.
    const std::string folder = FolderOfPath(m_path);
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, mode_t mode, int* error)
{
    SafeFileWriter writer(path, mode);
    const bool ok = writer.Write(bytes) && writer.Commit();
    if (error)
        *error = writer.Error();
    return ok;
}

} // namespace platform
