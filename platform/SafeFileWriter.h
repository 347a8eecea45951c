#pragma once
// The one way the program saves a file.
//
// The bytes go to a new temporary file in the target's folder, which is
// flushed to disk and then renamed over the target, and the folder is synced
// so the rename survives a power cut. A crash, a full disk or any other
// failure therefore leaves the old file byte-identical (and no temporary file
// behind); the caller reports the failure.
//
// Permissions: a new file gets `mode` (less the umask). A file that exists
// keeps its permission bits, narrowed to `mode`, so a file holding a secret
// is saved with 0600 however it was created.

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

    // Appends bytes; false (and nothing more is written) after a failure.
    bool Write(std::string_view bytes);
    // Flushes, replaces the target and syncs its folder. False when any step
    // failed; the target is then unchanged.
    bool Commit();

private:
    void Fail(int error);

    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

// A whole file in one call; false leaves the old file as it was. `error`
// (optional) receives the errno of the failure.
bool WriteFileSafely(const std::string& path, std::string_view bytes, mode_t mode = 0666, int* error = nullptr);

} // namespace platform
