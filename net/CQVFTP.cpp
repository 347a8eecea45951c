/*
 * An FTP client over one libcurl easy handle. Connect stores the login and settings and logs in,
 * trying TLS modes in turn. Every operation goes through Perform, which resets the handle and sets
 * the shared options (protocol, login, TLS, timeouts, stop flag) before the caller's own options.
 * WithRetries reconnects between failed attempts. Downloads write through WriteToFile into a
 * DownloadSink, uploads read through ReadFromFile, and ChunkProgress turns 8192-byte chunks into
 * percentages. A deadline set by GetFile bounds Perform and StopRequested until it is reset.
 */
#include "CQVFTP.h"

#include "FtpFolderLock.h"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ifaddrs.h>
#include <limits>
#include <memory>
#include <mutex>
#include <net/if.h>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

// The step of progress reporting, and the most one upload read callback hands to curl.
constexpr std::size_t kChunk = 8192;

void InitCurlOnce()
{
    static std::once_flag once;
    // curl_global_init must run before any handle exists and is not thread-safe; call_once runs it
    // once per process, even when several clients are built at the same time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The unique_ptr is null when fopen fails, and fclose is only called for an open file.
File OpenFile(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

// The percentage of a chunked transfer: each chunk after the first adds 100
// to a counter that is divided by the number of whole chunks in the file;
// the callback hears of every change.
class ChunkProgress {
public:
    // Example: a 20000-byte file has 2 whole chunks. An empty std::function counts as no callback.
    ChunkProgress(uint64_t size, const CQVFTP::ProgressCallback* callback)
        : m_wholeChunks(size / kChunk), m_callback(callback && *callback ? callback : nullptr)
    {
    }
    // After one chunk; true when the callback asks to stop.
    bool OnChunk()
    {
        // The first chunk adds nothing. With 2 whole chunks: chunk 1 gives 0% (no call, since
        // m_last starts at 0), chunk 2 gives 100/2 = 50%, chunk 3 gives 200/2 = 100%. A file under
        // 8192 bytes has 0 whole chunks, so only Finish reports.
        if (m_chunks++ > 0)
            m_counter += 100;
        bool cancel = false;
        if (m_callback && m_wholeChunks != 0) {
            const int percent = static_cast<int>(m_counter / m_wholeChunks);
            if (percent != m_last) {
                m_last = percent;
                (*m_callback)(percent, cancel);
            }
        }
        return cancel;
    }
    void Finish() const
    {
        // Reports 100 even if it was reported before; a cancel at this point is ignored.
        bool ignored = false;
        if (m_callback)
            (*m_callback)(100, ignored);
    }

private:
    uint64_t m_wholeChunks;
    const CQVFTP::ProgressCallback* m_callback;
    uint64_t m_chunks = 0;
    uint64_t m_counter = 0;
    int m_last = 0;
};

// Download target: the file is created with the first bytes, so a refused
// transfer leaves none; counted in chunks when a progress is given.
struct DownloadSink {
    std::string path;
    std::FILE* file = nullptr;
    ChunkProgress* progress = nullptr;
    std::size_t pending = 0; // bytes of the current, unfinished chunk
    uint64_t limit = CQVFTP::kNoSizeLimit;
    uint64_t received = 0;
    bool cancelled = false;
    bool failed = false;
    bool tooLarge = false;
};

size_t WriteToFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* sink = static_cast<DownloadSink*>(userdata);
    const size_t bytes = size * count;
    // Compared as a difference, so received + bytes cannot overflow; received never exceeds limit,
    // so the subtraction stays in range. Returning fewer bytes than given makes curl end the
    // transfer with an error.
    if (bytes > sink->limit - sink->received) {
        sink->tooLarge = true;
        return 0;
    }
    sink->received += bytes;
    // Opened only with the first bytes, so a transfer that fails before any data does not touch an
    // existing local file.
    if (!sink->file)
        sink->file = std::fopen(sink->path.c_str(), "wb");
    if (!sink->file || std::fwrite(data, 1, bytes, sink->file) != bytes) {
        sink->failed = true;
        return 0;
    }
    if (sink->progress) {
        sink->pending += bytes;
        // Example: 20000 bytes in one call count as two chunks and leave 3616 pending for the next
        // call. Once cancelled, OnChunk is no longer called, but the loop still uses up pending.
        for (; sink->pending >= kChunk; sink->pending -= kChunk)
            sink->cancelled = sink->cancelled || sink->progress->OnChunk();
        if (sink->cancelled)
            return 0;
    }
    return bytes;
}

struct UploadSource {
    std::FILE* file;
    ChunkProgress* progress = nullptr;
    bool cancelled = false;
};

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* source = static_cast<UploadSource*>(userdata);
    // A cancel asked for after the previous chunk is seen here, so that chunk has already gone to
    // curl.
    if (source->cancelled)
        return CURL_READFUNC_ABORT;
    // A return of 0 at end of file tells curl the upload is complete.
    const size_t read = std::fread(buffer, 1, std::min(size * count, kChunk), source->file);
    if (std::ferror(source->file))
        return CURL_READFUNC_ABORT;
    if (read > 0 && source->progress)
        source->cancelled = source->progress->OnChunk();
    return read;
}

size_t AppendToString(char* data, size_t size, size_t count, void* userdata)
{
    static_cast<std::string*>(userdata)->append(data, size * count);
    return size * count;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

int StopWhenAsked(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes curl abort the transfer, so setting the flag ends a transfer on
    // curl's next progress call.
    return static_cast<const std::atomic<bool>*>(userdata)->load() ? 1 : 0;
}

bool IsLoopbackHost(const std::string& host)
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace

CQVFTP::CQVFTP() : CQVFTP(Options{}) {}

CQVFTP::CQVFTP(Options options) : m_options(std::move(options)) { InitCurlOnce(); }

CQVFTP::~CQVFTP() { Disconnect(); }

int CQVFTP::Connect(const std::string& host, const std::string& user, const std::string& password, bool passive,
                    int port)
{
    // Frees any earlier handle; the stored login and settings let Reconnect repeat this call.
    Disconnect();
    m_host = host;
    m_user = user;
    m_password = password;
    m_passive = passive;
    m_port = port;
    m_curl = curl_easy_init();
    if (!m_curl)
        return kFtpNoSession;
    // Logging in without a transfer leaves the control connection open for
    // the transfers that follow. An account's login needs TLS; a server that
    // refuses it (AUTH, or PROT P after the login) ends an attempt with
    // CURLE_USE_SSL_FAILED, and the next one asks for less: TLS on the
    // control connection only. A certificate that fails ends it all.
    const std::vector<long> modes = HasAccount() ? std::vector<long>{CURLUSESSL_ALL, CURLUSESSL_CONTROL}
                                                 : std::vector<long>{CURLUSESSL_TRY};
    // With an account, CURLUSESSL_ALL is tried first and CURLUSESSL_CONTROL second; without one, a
    // single CURLUSESSL_TRY attempt is made.
    bool connected = false;
    for (const long mode : modes) {
        m_useSsl = mode;
        connected = Perform(Url(""), [](CURL* curl) { curl_easy_setopt(curl, CURLOPT_NOBODY, 1L); });
        // Any failure other than a refused TLS request ends the loop, so the next mode is not
        // tried.
        if (connected || m_lastResult != CURLE_USE_SSL_FAILED)
            break;
    }
    if (!connected) {
        // Without a handle, later calls fail at once: Perform and WithRetries both return false.
        Disconnect();
        return kFtpConnectFailed;
    }
    return 0;
}

void CQVFTP::Disconnect()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    // Safe to call repeatedly; after the first call the handle is already null.
    m_curl = nullptr;
}

int CQVFTP::Reconnect()
{
    Disconnect();
    const auto end = std::chrono::steady_clock::now() + m_options.reconnectPause;
    // Sleeps in slices of at most 10 ms, so a stop request or a passed deadline ends the pause
    // within about 10 ms.
    while (std::chrono::steady_clock::now() < end && !StopRequested())
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(10), end - std::chrono::steady_clock::now()));
    if (StopRequested())
        return kFtpConnectFailed;
    // Connect sets m_useSsl again, so the TLS mode is negotiated afresh.
    return Connect(m_host, m_user, m_password, m_passive, m_port);
}

// A password alone, or a user name alone, counts as an account.
bool CQVFTP::HasAccount() const { return !m_user.empty() || !m_password.empty(); }

bool CQVFTP::StopRequested() const
{
    // The stop flag is optional (a null pointer is skipped); the deadline only exists during
    // GetFile.
    return (m_options.stop && m_options.stop->load()) ||
           (m_deadline && std::chrono::steady_clock::now() >= *m_deadline);
}

std::string CQVFTP::Url(const std::string& remotePath) const
{
    std::string url = "ftp://" + m_host + ":" + std::to_string(m_port) + "/";
    // Each part of the path is escaped, so no name can add a command or
    // leave the path.
    for (std::size_t start = 0; start < remotePath.size();) {
        const std::size_t slash = remotePath.find('/', start);
        const std::size_t end = slash == std::string::npos ? remotePath.size() : slash;
        if (char* part = curl_easy_escape(m_curl, remotePath.data() + start, static_cast<int>(end - start))) {
            url += part;
            curl_free(part);
        }
        if (slash == std::string::npos)
            break;
        url += '/';
        start = slash + 1;
    }
    return url;
}

bool CQVFTP::Perform(const std::string& url, const Configure& configure)
{
    // Returns without touching m_lastResult, so callers reading it see the previous operation's
    // result.
    if (!m_curl || StopRequested())
        return false;
    CURL* curl = m_curl;
    // Clears the options of the previous operation (NOBODY, UPLOAD, callbacks); curl keeps the
    // open connection, so the login is reused.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Without an account curl logs in as "anonymous" (an empty user name
    // would be sent as such and refused).
    if (HasAccount()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_password.c_str());
    }
    // Keeps curl from using signals for its timeouts, which matters because transfers run on
    // worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, m_useSsl);
    if (!m_options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_options.caFile.c_str());
    // Active mode; "-" lets curl pick the local address of the control connection.
    if (!m_passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_options.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(m_options.stallTimeout.count()));
    // A transfer slower than 1 byte per second for stallTimeout seconds is aborted, the same span
    // curl waits for a server reply.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_options.stallTimeout.count()));
    if (m_deadline) {
        // Rounded up and kept at least 1 ms, because a CURLOPT_TIMEOUT_MS of 0 would mean no
        // timeout at all.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - std::chrono::steady_clock::now());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(left.count(), 1)));
    }
    if (m_options.stop) {
        // curl calls the transfer-info callback only when NOPROGRESS is 0.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &StopWhenAsked);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, m_options.stop);
    }
    // Header-like lines of NOBODY requests would go to standard output.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    // Runs last, so the caller's options override the defaults above, such as the Discard write
    // function.
    configure(curl);
    m_lastResult = curl_easy_perform(curl);
    return m_lastResult == CURLE_OK;
}

bool CQVFTP::WithRetries(const std::function<bool()>& attempt, int retries)
{
    if (!m_curl)
        return false;
    // At most 1 + retries attempts, with a reconnect before each retry; for example, retries = 2
    // gives at most 3 attempts and 2 reconnects. A failed reconnect ends the loop early.
    if (attempt())
        return true;
    for (int retry = 0; retry < retries; ++retry) {
        if (Reconnect() != 0)
            return false;
        if (attempt())
            return true;
    }
    return false;
}

bool CQVFTP::DownloadOnce(const std::string& remote, const std::string& local, uint64_t maxBytes, bool& tooLarge)
{
    // The sink's path is the local file; the file itself is opened only when data arrives.
    DownloadSink sink{local};
    sink.limit = maxBytes;
    const bool done = Perform(Url(remote), [&sink, maxBytes](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // A size the server tells beforehand refuses the file before its
        // transfer starts (0 would mean no limit to curl).
        if (maxBytes > 0 && maxBytes < static_cast<uint64_t>(std::numeric_limits<curl_off_t>::max()))
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    });
    // Either the callback's own count or curl's check of the size the server announced.
    tooLarge = sink.tooLarge || m_lastResult == CURLE_FILESIZE_EXCEEDED;
    // A failing fclose may have lost buffered data, so it counts as a failed download.
    if (sink.file && std::fclose(sink.file) != 0)
        sink.failed = true;
    if (done && !sink.failed) {
        // An empty remote file sent no bytes.
        if (!sink.file)
            return static_cast<bool>(OpenFile(local, "wb"));
        return true;
    }
    // Only a file this attempt created is removed; when no bytes arrived, an older local file
    // stays as it was.
    if (sink.file)
        std::remove(local.c_str());
    return false;
}

int CQVFTP::GetFile(const std::string& remote, const std::string& local, const FtpDownloadLimits& limits)
{
    // The deadline covers every attempt and every reconnect pause; a time limit of 0 or less means
    // none.
    if (limits.timeLimit.count() > 0)
        m_deadline = std::chrono::steady_clock::now() + limits.timeLimit;
    bool tooLarge = false;
    // A file beyond the limit stays so: no retry fetches it again.
    const bool fetched = WithRetries(
        [&] { return DownloadOnce(remote, local, limits.maxBytes, tooLarge) || tooLarge; }, limits.retries);
    // Reset so later operations on this client have no deadline.
    m_deadline.reset();
    // A file that is too large wins over any other result.
    return tooLarge ? kFtpFileTooLarge : fetched ? 0 : kFtpGetFailed;
}

bool CQVFTP::UploadOnce(const std::string& local, const std::string& remote, const ProgressCallback* progress,
                        bool& cancelled)
{
    std::error_code error;
    // The size feeds both the progress count and CURLOPT_INFILESIZE_LARGE; if it cannot be read,
    // the upload fails before any connection is used.
    const auto size = std::filesystem::file_size(local, error);
    File file = OpenFile(local, "rb");
    if (error || !file)
        return false;
    ChunkProgress chunks(size, progress);
    UploadSource source{file.get(), progress ? &chunks : nullptr};
    const bool done = Perform(Url(remote), [&](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadFromFile);
        curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    });
    // A cancel aborts the read, so Perform reports a failure here and the caller tells the two
    // cases apart by this flag.
    cancelled = source.cancelled;
    // A failed upload gets no final 100%.
    if (progress && (done || cancelled))
        chunks.Finish();
    return done;
}

int CQVFTP::PutFile(const std::string& local, const std::string& remote)
{
    bool cancelled = false;
    // No progress is given, so cancelled stays false.
    return WithRetries([&] { return UploadOnce(local, remote, nullptr, cancelled); }) ? 0 : kFtpPutFailed;
}

int CQVFTP::UploadWithProgress(const std::string& local, const std::string& remote, const ProgressCallback& progress)
{
    bool cancelled = false;
    // One attempt with no retries, and a cancelled upload also returns 0.
    return UploadOnce(local, remote, &progress, cancelled) || cancelled ? 0 : kFtpTransferFailed;
}

int CQVFTP::DownloadWithProgress(const std::string& remote, const std::string& local,
                                 const ProgressCallback& progress)
{
    int64_t size = 0;
    int64_t time = -1;
    // The result is not checked: on failure size stays 0, so ChunkProgress has 0 whole chunks and
    // only Finish reports.
    QueryRemoteFile(remote, size, time);
    DownloadSink sink{local};
    // Unlike DownloadOnce, the file is created before the transfer, so a failure must remove it.
    sink.file = std::fopen(local.c_str(), "wb");
    if (!sink.file)
        return kFtpTransferFailed;
    ChunkProgress chunks(static_cast<uint64_t>(size), &progress);
    sink.progress = &chunks;
    const bool done = Perform(Url(remote), [&sink](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    });
    // A last partial chunk counts as one more step. Example: 20000 bytes report 0% and 50% during
    // the transfer, then 100% for the 3616 remaining bytes.
    if (done && sink.pending > 0)
        chunks.OnChunk();
    const bool closed = std::fclose(sink.file) == 0;
    // A cancelled download keeps the bytes received so far and returns 0.
    if (!(done && closed) && !sink.cancelled) {
        std::remove(local.c_str());
        return kFtpTransferFailed;
    }
    chunks.Finish();
    return 0;
}

bool CQVFTP::QueryRemoteFile(const std::string& remote, int64_t& size, int64_t& time)
{
    // NOBODY with FILETIME makes curl ask the server for the size and modification time without
    // transferring the file.
    if (!Perform(Url(remote), [](CURL* curl) {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
        }))
        return false;
    curl_off_t length = -1;
    curl_off_t fileTime = -1;
    curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_getinfo(m_curl, CURLINFO_FILETIME_T, &fileTime);
    // curl reports -1 for an unknown length, which becomes 0; an unknown time stays -1. Both
    // outputs are left untouched when the query fails.
    size = std::max<curl_off_t>(length, 0);
    time = fileTime;
    return true;
}

std::vector<std::string> CQVFTP::ListFolder(const std::string& remoteFolder)
{
    std::string listing;
    // The trailing "/" makes curl treat the path as a folder, and DIRLISTONLY asks for names only.
    // The result is not checked, so a failed listing gives no names, or the names received before
    // the failure.
    Perform(Url(remoteFolder) + "/", [&listing](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendToString);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing);
    });
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        std::string name = listing.substr(start, end - start);
        // Example: "a\r\nb\r\n" gives "a" and "b"; one CR per line is stripped and empty lines are
        // skipped.
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        if (!name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

std::string CQVFTP::LockFile() const
{
    return m_options.lockFile.empty() ? net::FtpFolderLock::DefaultLockFile() : m_options.lockFile;
}

int CQVFTP::DeleteRemoteFiles(const std::string& remoteFolder)
{
    // The lock is held until the method returns; only a missing lock gives a non-zero result.
    const net::FtpFolderLock lock(LockFile(), m_options.lockTimeout);
    if (!lock.Owns())
        return kFtpNoLock;
    curl_slist* commands = nullptr;
    for (const std::string& name : ListFolder(remoteFolder)) {
        // A listed name is the server's word: it may only name a file in
        // this folder.
        if (name.find('/') != std::string::npos || name == "." || name == ".." || name.find('\r') != std::string::npos)
            continue;
        // '*': a file that cannot be deleted does not stop the others.
        commands = curl_slist_append(commands, ("*DELE " + name).c_str());
    }
    // With no usable names, no request is sent.
    if (commands) {
        Perform(Url(remoteFolder) + "/", [commands](CURL* curl) {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            // After the change into the folder, so the names are the listed ones.
            curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
        });
        curl_slist_free_all(commands);
    }
    return 0;
}

int CQVFTP::CheckRemoteHasLocalFiles(const std::string& remoteFolder, const std::string& localFolder)
{
    const net::FtpFolderLock lock(LockFile(), m_options.lockTimeout);
    if (!lock.Owns())
        return kFtpNoLock;
    // A failed listing leaves the set empty, so any local file counts as missing.
    const std::vector<std::string> listed = ListFolder(remoteFolder);
    const std::set<std::string> remote(listed.begin(), listed.end());
    std::error_code error;
    // With the error code, a local folder that cannot be read yields no entries, and the result is
    // 0.
    for (const auto& entry : std::filesystem::directory_iterator(localFolder, error)) {
        // Names are compared exactly; the first missing file ends the check.
        if (!entry.is_directory() && !remote.contains(entry.path().filename().string()))
            return kFtpFilesMissing;
    }
    return 0;
}

int CQVFTP::GetRemoteFileTime(const std::string& local, const std::string& remote, int64_t& remoteTime)
{
    int64_t size = 0;
    int64_t time = -1;
    // An unknown remote time gives 1, as if the local file were newer; remoteTime is then left
    // unchanged.
    if (!QueryRemoteFile(remote, size, time) || time < 0)
        return 1;
    remoteTime = UtcFieldsAsLocalTime(time);
    struct stat status {};
    // A local file that cannot be read gives -1, as if the remote file were newer.
    if (::stat(local.c_str(), &status) != 0)
        return -1;
    const int64_t localTime = status.st_mtime;
    // 1: local newer, 0: same second, -1: remote newer.
    return localTime > remoteTime ? 1 : localTime == remoteTime ? 0 : -1;
}

int64_t CQVFTP::UtcFieldsAsLocalTime(int64_t time)
{
    const std::time_t utc = static_cast<std::time_t>(time);
    std::tm fields{};
    // If the time cannot be broken into fields, it is returned unchanged.
    if (!::gmtime_r(&utc, &fields))
        return time;
    // The UTC fields are read back as local time, with mktime deciding daylight saving. Example:
    // in UTC+1 without daylight saving, 3600 (01:00 UTC) has the fields 01:00 and becomes 0.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

bool CQVFTP::IsInternetConnected(const std::string& host)
{
    // A loopback host needs no network, so interfaces are not checked.
    if (IsLoopbackHost(host))
        return true;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The first interface that is up, running, not loopback and has an IPv4 or IPv6 address
        // ends the search; the host itself is not contacted.
        connected = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                    !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(interfaces);
    return connected;
}
