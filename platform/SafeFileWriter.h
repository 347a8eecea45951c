#pragma once
// The one way the program saves a file.
//
// The bytes go to a new temporary file in the target's folder, which is
// flushed to disk and then renamed over the target, and the folder is synced
// so the rename survives a power cut. A crash, a full disk or any other
// failure therefore leaves the old file byte-identical (and no temporary file
// behind); the caller reports the failure. A write past the process's file
// size limit is such a failure (EFBIG), not the end of the program.
//
// The target is the file a symbolic link at the path points to (the link
// stays a link). A hard link is split by the rename: the other names keep
// the old content. That is the price of a save that can never leave a
// half-written file.
//
// A file the user may not write (see IsWriteProtected) is never replaced,
// and neither is one whose owner and group the new file cannot keep: a save
// never takes over another user's file.
//
// Permissions: a new file gets `mode` (less the umask). A file that exists
// keeps its permission bits, narrowed to `mode`, so a file holding a secret
// is saved with 0600 however it was created.
//
// Temporary files carry the saving process's id; each writer first removes
// those in its folder that a process which is gone left behind (a kill
// during a save).

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

class SafeFileWriter {
public:
    // Creates the temporary file at once; Ok() tells whether that worked.
    explicit SafeFileWriter(std::string path, mode_t mode = 0666);
    // Removes the temporary file unless Commit succeeded.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False once anything has failed.
    bool Ok() const { return m_error == 0; }
    // The errno of the first failure, 0 while all is well.
    int Error() const { return m_error; }
    // True when a file stood at the target as the writer started: a failure
    // leaves that file as it was.
    bool ReplacesFile() const { return m_replacesFile; }

    // Appends bytes; false (and nothing more is written) after a failure.
    bool Write(std::string_view bytes);
    // Flushes, replaces the target and syncs its folder. False when any step
    // failed; the target is then unchanged.
    bool Commit();

private:
    void Fail(int error);
    // Checks the existing target and creates the temporary file.
    void Open(mode_t mode);

    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
    int m_error = 0;
    bool m_replacesFile = false;
    bool m_committed = false;
};

// A whole file in one call; false leaves the old file as it was. `error`
// (optional) receives the errno of the failure.
bool WriteFileSafely(const std::string& path, std::string_view bytes, mode_t mode = 0666, int* error = nullptr);

// True when a file exists at `path` (links followed) that the user may not
// write. The superuser passes every access check, so for it a file without
// any write bit counts as protected: that is what the mode says.
bool IsWriteProtected(const std::string& path);

} // namespace platform
