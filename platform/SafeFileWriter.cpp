#include "SafeFileWriter.h"

#include "platform/DataFolders.h"
#include "platform/NumberFormat.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<unsigned> g_tempCounter{0};

// Temporary names are ".brenvikcad-<pid>-<n>.tmp": short, so that any name
// that can be opened can also be saved, and naming the process that writes.
constexpr std::string_view kTempPrefix = ".brenvikcad-";
constexpr std::string_view kTempSuffix = ".tmp";
// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;

std::string TempName(pid_t pid, unsigned counter)
{
    return std::string(kTempPrefix) + FormatText("%ld-%u", static_cast<long>(pid), counter) + std::string(kTempSuffix);
}

// The process id in a temporary name of ours, nothing for any other name.
std::optional<pid_t> TempFileProcess(std::string_view name)
{
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix))
        return std::nullopt;
    name.remove_prefix(kTempPrefix.size());
    name.remove_suffix(kTempSuffix.size());
    long pid = 0;
    unsigned counter = 0;
    const char* end = name.data() + name.size();
    const auto [afterPid, pidError] = std::from_chars(name.data(), end, pid);
    if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-')
        return std::nullopt;
    const auto [afterCounter, counterError] = std::from_chars(afterPid + 1, end, counter);
    if (counterError != std::errc() || afterCounter != end)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files of ours in `folder` whose process is gone. A
// live process with that id (which may be a save in progress) keeps its
// file, and so does a file of another user.
void RemoveStaleTempFiles(const std::string& folder)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::optional<pid_t> pid = TempFileProcess(entry->d_name);
        if (!pid || *pid == getpid() || kill(*pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == geteuid())
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// Follows symbolic links in the last part of `path` (a relative link from
// its own folder), so the save replaces the file and keeps the link. The
// errno of a failure, else 0.
int FollowLinks(std::string& path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(path, ec).string();
        if (ec)
            return ec.value();
        path = target.starts_with('/') ? target : FolderOfPath(path) + target;
    }
    return ELOOP;
}

// The errno that forbids writing the existing file `path`, 0 when the user
// may.
int WriteAccessError(const std::string& path, const struct stat& existing)
{
    if (geteuid() == 0)
        return (existing.st_mode & 0222) != 0 ? 0 : EACCES;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Does nothing: while a handler is installed, a write past the file size
// limit fails with EFBIG instead of ending the process.
void IgnoreFileSizeSignal(int) {}

// A file size limit (administrators, containers and job wrappers set one)
// kills a process that writes past it unless it handles SIGXFSZ. A handler,
// not SIG_IGN, so that programs we start get the default back at exec. A
// handler someone else installed stays.
void HandleFileSizeSignal()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction action {};
    action.sa_handler = IgnoreFileSizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace

SafeFileWriter::SafeFileWriter(std::string path, mode_t mode) : m_path(std::move(path))
{
    HandleFileSizeSignal();
    if (const int error = FollowLinks(m_path)) {
        Fail(error);
        return;
    }
    RemoveStaleTempFiles(FolderOfPath(m_path));
    Open(mode);
}

void SafeFileWriter::Open(mode_t mode)
{
    struct stat existing {};
    if (stat(m_path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return Fail(EISDIR);
        m_replacesFile = true;
        if (const int error = WriteAccessError(m_path, existing))
            return Fail(error);
    }

    // The exclusive create never reuses a file someone else put there.
    const std::string folder = FolderOfPath(m_path);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempPath = folder + TempName(getpid(), g_tempCounter++);
        m_fd = open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempPath.clear();
        return Fail(errno ? errno : EEXIST);
    }
    if (!m_replacesFile)
        return;

    // Owner and group first: changing them clears set-id bits.
    struct stat created {};
    if (fstat(m_fd, &created) != 0)
        return Fail(errno);
    if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
        fchown(m_fd, existing.st_uid, existing.st_gid) != 0)
        return Fail(errno);
    if (fchmod(m_fd, existing.st_mode & mode & 07777) != 0)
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

bool IsWriteProtected(const std::string& path)
{
    struct stat existing {};
    return stat(path.c_str(), &existing) == 0 && WriteAccessError(path, existing) != 0;
}

} // namespace platform
