#pragma once
// An FTP client for the update server, over libcurl.
//
// One curl handle per connection: Connect logs in (and keeps the control
// connection for the transfers that follow), Disconnect ends it. With an
// account (a user name or a password) the login travels only inside TLS: a
// server that offers none, or whose certificate fails, is never sent the
// password. The data connections are protected as well (PROT P) unless the
// server refuses that. Without an account, TLS is used where it is offered.
// Every wait is bounded: connecting, each server reply and a stalled
// transfer give up after the times in Options, a download may be given an
// overall time (a server that trickles its bytes keeps no one waiting), and
// a caller's stop flag ends a running operation at once. Nothing is logged:
// curl's verbose output would show the password.
//
// Result codes: 0 success; the negative codes below.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum : int {
    kFtpNoSession = -1,      // Connect: no curl handle could be made
    kFtpConnectFailed = -2,  // Connect: the server could not be reached or refused the login
    kFtpPutFailed = -3,      // PutFile: every attempt failed
    kFtpTransferFailed = -3, // Upload/DownloadWithProgress: a file could not be opened, or the transfer broke off
    kFtpGetFailed = -4,      // GetFile: every attempt failed
    kFtpNoLock = -5,         // the folder lock was not had in time
    kFtpFileTooLarge = -6,   // GetFile: the remote file passes the size limit
    kFtpFilesMissing = -8,   // CheckRemoteHasLocalFiles: a local file is missing on the server
};

// How often a failed transfer is tried again, each time after a new login.
inline constexpr int kFtpRetries = 5;

// What a download may cost.
struct FtpDownloadLimits {
    // A larger file is not fetched, or its transfer stops as soon as it
    // passes this size (a server need not tell the size beforehand).
    uint64_t maxBytes = UINT64_MAX;
    // The download, its retries and their new logins included, fails once
    // this time is over; zero: no such limit.
    std::chrono::milliseconds timeLimit{0};
    // A failed attempt is tried again this often, each after Reconnect.
    int retries = kFtpRetries;
};

class CQVFTP {
public:
    struct Options {
        // Certificates that vouch for the server's TLS certificate; empty:
        // the system's.
        std::string caFile;
        std::chrono::milliseconds connectTimeout{20000};
        // A transfer or a server reply that stalls this long fails.
        std::chrono::seconds stallTimeout{30};
        // The pause before each new login of Reconnect.
        std::chrono::milliseconds reconnectPause{1000};
        // How long the folder operations wait for the folder lock.
        std::chrono::milliseconds lockTimeout{180000};
        std::string lockFile; // empty: FtpFolderLock::DefaultLockFile()
        // When it turns true, the running operation ends as failed.
        const std::atomic<bool>* stop = nullptr;
    };
    // (percent, cancel): setting cancel stops the transfer after the
    // current chunk.
    using ProgressCallback = std::function<void(int, bool&)>;

    CQVFTP();
    explicit CQVFTP(Options options);
    ~CQVFTP();
    CQVFTP(const CQVFTP&) = delete;
    CQVFTP& operator=(const CQVFTP&) = delete;

    // Transfers in chunks of 8192 bytes, reporting the percentage to
    // `progress` (may be empty) and 100 at the end. 0 when done or
    // cancelled; kFtpTransferFailed otherwise.
    int UploadWithProgress(const std::string& local, const std::string& remote, const ProgressCallback& progress);
    int DownloadWithProgress(const std::string& remote, const std::string& local, const ProgressCallback& progress);
    // Under the folder lock: deletes every file listed in the remote folder.
    // Listed names that would reach outside the folder are left alone.
    int DeleteRemoteFiles(const std::string& remoteFolder);
    // Under the folder lock: 0 when every file of the local folder is listed
    // in the remote folder, kFtpFilesMissing when one is not.
    int CheckRemoteHasLocalFiles(const std::string& remoteFolder, const std::string& localFolder);
    // The remote file's time (UtcFieldsAsLocalTime of its modification time)
    // goes to `remoteTime` when it exists. 1 when the local file is newer or
    // the remote one missing, 0 when equal, -1 when the local file is older
    // or missing.
    int GetRemoteFileTime(const std::string& local, const std::string& remote, int64_t& remoteTime);
    static constexpr uint64_t kNoSizeLimit = UINT64_MAX;
    // Binary transfer, overwriting the target, within `limits`. A failed
    // download leaves no local file behind. A file past the size limit
    // gives kFtpFileTooLarge, without retries.
    int GetFile(const std::string& remote, const std::string& local, const FtpDownloadLimits& limits = {});
    int PutFile(const std::string& local, const std::string& remote);
    // Disconnect, the pause, then Connect with the stored account.
    int Reconnect();
    void Disconnect();
    // Stores the account and logs in (anonymously when the user name and
    // the password are empty). `passive` false uses active mode.
    int Connect(const std::string& host, const std::string& user, const std::string& password, bool passive,
                int port = 21);
    bool IsConnected() const { return m_curl != nullptr; }

    // True when an interface other than loopback is up and running, or when
    // `host` itself is a loopback address.
    static bool IsInternetConnected(const std::string& host);
    static int64_t AdjustLocalTime(int64_t time) { return time; }
    // Takes the calendar fields of `time` in UTC as a local time.
    static int64_t UtcFieldsAsLocalTime(int64_t time);

private:
    using Configure = std::function<void(void*)>;

    std::string Url(const std::string& remotePath) const;
    // Runs one request on the connection with the common options.
    bool Perform(const std::string& url, const Configure& configure);
    // Runs `attempt` until it reports that no further attempt is needed
    // (true), at most `retries` more times, each after Reconnect.
    bool WithRetries(const std::function<bool()>& attempt, int retries = kFtpRetries);
    // A user name or a password is set.
    bool HasAccount() const;
    // The caller asked to stop, or the running download's time is over.
    bool StopRequested() const;
    // The names the server lists in the folder; empty when it lists none.
    std::vector<std::string> ListFolder(const std::string& remoteFolder);
    // The remote file's size (0 when unknown) and modification time (-1).
    bool QueryRemoteFile(const std::string& remote, int64_t& size, int64_t& time);
    bool DownloadOnce(const std::string& remote, const std::string& local, uint64_t maxBytes, bool& tooLarge);
    bool UploadOnce(const std::string& local, const std::string& remote, const ProgressCallback* progress,
                    bool& cancelled);
    std::string LockFile() const;

    Options m_options;
    // The end of the running download's time, when it has one.
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    void* m_curl = nullptr; // CURL*, null when not connected
    bool m_passive = true;
    long m_useSsl = 0;      // the connection's CURLOPT_USE_SSL
    int m_lastResult = 0;   // CURLcode of the last request
    std::string m_password;
    std::string m_user;
    std::string m_host;
    int m_port = 21;
};
