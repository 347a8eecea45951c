/*
 * Exercises the FTP client against a local test server on 127.0.0.1. It covers login and refusal,
 * binary fetches with their retry and size rules, uploads, transfers that report progress, remote
 * folder operations guarded by a lock file, remote file times, and the TLS rules for the control
 * and data connections. Every test builds its client from FastOptions, which trusts the test
 * server's certificate, shortens the reconnect pause and lock wait, and puts the lock file in a
 * temporary folder. Each result is checked twice: through the client's return code, and through
 * the commands the server logs, counted with Count or read in order with Log.
 */
#include "net/CQVFTP.h"
#include "net/FtpFolderLock.h"

#include "FtpTestServer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace std::chrono_literals;
using testing_support::FtpTestServer;
using testing_support::TempFolder;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so
// callers compare content rather than test for existence here.
std::string ReadAll(const std::string& path)
{
    // Binary mode keeps CR LF pairs and NUL bytes as they are, which the byte-exact comparisons
    // rely on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Trusts the server's certificate.
CQVFTP::Options FastOptions(const TempFolder& folder, const FtpTestServer& server)
{
    CQVFTP::Options options;
    options.caFile = server.CaFile();
    // A 10 ms pause between reconnects keeps the retry tests quick, since they reconnect up to
    // five times.
    options.reconnectPause = 10ms;
    // Folder operations give up on a held lock after 200 ms instead of a long wait; the lock test
    // relies on getting kFtpNoLock promptly.
    options.lockTimeout = 200ms;
    // The lock file lives in the test's own temporary folder, so separate tests never contend for
    // one lock.
    options.lockFile = folder / "ftp.lock";
    return options;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort()
{
    // The server is destroyed on return, so its port is left with no listener; only its number is
    // kept.
    FtpTestServer server;
    return server.Port();
}

// Gives each test a fresh temporary folder and a running test server. m_local is declared first,
// so it is built before the server and destroyed after it.
class CQVFTPTest : public testing::Test {
protected:
    int Connect(CQVFTP& ftp)
    {
        // Logs in with the test server's account on the fixture server's port; returns 0 on
        // success.
        return ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, m_server.Port());
    }

    TempFolder m_local;
    FtpTestServer m_server;
};

} // namespace

TEST(CQVFTPLogin, AcceptsTheAccountAndRefusesOtherwise)
{
    const TempFolder folder;
    FtpTestServer server;
    const int closed = ClosedPort();
    struct Case {
        const char* password;
        int port;
        int expected;
    } cases[] = {
        {FtpTestServer::kPassword, server.Port(), 0},
        {"wrong", server.Port(), kFtpConnectFailed},
        {FtpTestServer::kPassword, closed, kFtpConnectFailed},
    };
    // A new client for each case, so a login in one case cannot carry into the next. IsConnected
    // must be true exactly when the expected code is 0.
    for (const Case& c : cases) {
        CQVFTP ftp(FastOptions(folder, server));
        EXPECT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, c.password, true, c.port), c.expected)
            << c.password << " " << c.port;
        EXPECT_EQ(ftp.IsConnected(), c.expected == 0);
    }
    // The password never reaches the log in the clear (the server masks
    // it; nothing else may carry it).
    EXPECT_EQ(server.LogText().find(FtpTestServer::kPassword), std::string::npos);
    // Only the first case logs in: the wrong password is refused and the closed port never reaches
    // this server, so one LOGIN entry is expected.
    EXPECT_EQ(server.Count("LOGIN"), 1);
}

TEST_F(CQVFTPTest, GetFileFetchesBinaryBytesOnTheLoginsConnection)
{
    // Seven bytes given with an explicit length so the embedded NUL is kept. The CR LF, the lone
    // LF and the NUL would all be altered by a text-mode transfer.
    const std::string bytes("a\r\nb\0c\n", 7);
    m_server.Put("UpdateSource/file.bin", bytes);
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.GetFile("UpdateSource/file.bin", m_local / "file.bin"), 0);
    EXPECT_EQ(ReadAll(m_local / "file.bin"), bytes);
    // One LOGIN and one TYPE in the log show that the fetch reused the connection made by Connect
    // and set the transfer type once.
    EXPECT_EQ(m_server.Count("LOGIN"), 1);
    EXPECT_EQ(m_server.Count("TYPE"), 1) << m_server.LogText();
}

TEST_F(CQVFTPTest, GetFileRetriesFiveTimesWithANewLoginEach)
{
    // Another file in UpdateSource makes the folder exist, so the failure comes only from the
    // missing file.
    m_server.Put("UpdateSource/other.txt", "");
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.GetFile("UpdateSource/missing.txt", m_local / "missing.txt"), kFtpGetFailed);
    // Each attempt asks for the file's size first; the refusal there ends it.
    EXPECT_EQ(m_server.Count("SIZE"), 6) << m_server.LogText();
    EXPECT_EQ(m_server.Count("LOGIN"), 6);
    // A failed fetch leaves no local file behind.
    EXPECT_FALSE(std::filesystem::exists(m_local / "missing.txt"));
}

TEST(CQVFTPRetries, TheLastRetrySucceeding)
{
    const TempFolder local;
    testing_support::FtpServerBehaviour refuseFive;
    // The server refuses the first five RETR commands, so only the sixth attempt, the last one
    // permitted, succeeds.
    refuseFive.failRetr = 5;
    FtpTestServer server(refuseFive);
    server.Put("f.txt", "content");
    CQVFTP ftp(FastOptions(local, server));
    ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()), 0);
    EXPECT_EQ(ftp.GetFile("f.txt", local / "f.txt"), 0);
    EXPECT_EQ(ReadAll(local / "f.txt"), "content");
    // Six RETR entries show the client keeps retrying up to five times rather than stopping
    // earlier.
    EXPECT_EQ(server.Count("RETR"), 6);
}

// A file past its limit is not fetched when the server tells its size, and
// its transfer breaks off at the limit when it does not; no retry follows.
TEST(CQVFTPSizeLimit, GetFileStopsAsSoonAsTheFilePassesItsLimit)
{
    const TempFolder local;
    // 32 MiB (32 << 20 bytes), far beyond the 64 KiB limit used below, so a transfer that ignored
    // the limit would stand out.
    const std::string big(32 << 20, 'x');
    for (const bool serverTellsTheSize : {true, false}) {
        SCOPED_TRACE(serverTellsTheSize ? "SIZE answered" : "SIZE refused");
        testing_support::FtpServerBehaviour behaviour;
        behaviour.noSize = !serverTellsTheSize;
        FtpTestServer server(behaviour);
        server.Put("big.bin", big);
        server.Put("small.bin", "12345678");
        CQVFTP ftp(FastOptions(local, server));
        ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()), 0);
        // The limit is inclusive: an 8-byte file passes maxBytes 8 but fails maxBytes 7.
        EXPECT_EQ(ftp.GetFile("small.bin", local / "small.bin", {.maxBytes = 8}), 0);
        EXPECT_EQ(ftp.GetFile("small.bin", local / "small7.bin", {.maxBytes = 7}), kFtpFileTooLarge);
        EXPECT_EQ(ftp.GetFile("big.bin", local / "big.bin", {.maxBytes = 64 * 1024}), kFtpFileTooLarge);
        EXPECT_FALSE(std::filesystem::exists(local / "small7.bin"));
        EXPECT_FALSE(std::filesystem::exists(local / "big.bin"));
        // No retry: one request of each file at most.
        const std::vector<std::string> log = server.Log();
        // With SIZE answered, oversize files are refused before any RETR: big.bin is never
        // requested and small.bin only once, for the accepted 8-byte case. With SIZE refused, both
        // are requested, big.bin once and small.bin twice, and each oversize transfer is cut off
        // instead of retried.
        EXPECT_EQ(std::count(log.begin(), log.end(), "RETR big.bin"), serverTellsTheSize ? 0 : 1) << server.LogText();
        EXPECT_EQ(std::count(log.begin(), log.end(), "RETR small.bin"), serverTellsTheSize ? 1 : 2);
        if (!serverTellsTheSize) {
            // The server saw the big file's transfer broken off, not finished.
            const auto brokenOff = [&server] {
                const std::vector<std::string> log = server.Log();
                return std::find(log.begin(), log.end(), "INCOMPLETE big.bin") != log.end();
            };
            // The server records the broken-off transfer on its own thread, so the test polls for
            // up to 250 × 20 ms = 5 s before judging.
            for (int i = 0; i < 250 && !brokenOff(); ++i)
                std::this_thread::sleep_for(20ms);
            EXPECT_TRUE(brokenOff()) << server.LogText();
        }
    }
}

TEST_F(CQVFTPTest, PutFileUploads)
{
    // The temporary ofstream is flushed and closed at the end of the statement, before the upload
    // reads the file.
    std::ofstream(m_local / "up.bin", std::ios::binary) << "uploaded\r\n";
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.PutFile(m_local / "up.bin", "up.bin"), 0);
    EXPECT_EQ(ReadAll(m_server.Root() + "/up.bin"), "uploaded\r\n");
    // A local file that doesn't exist gives kFtpPutFailed.
    EXPECT_EQ(ftp.PutFile(m_local / "none.bin", "none.bin"), kFtpPutFailed);
}

TEST_F(CQVFTPTest, TransfersWithProgressReportChunksAndEndAt100)
{
    // 32768 bytes. The expected reports come one per 8192-byte chunk, 8192 / 32768 = 25 % each,
    // giving 25, 50, 75, 100.
    const std::string bytes(8192 * 4, 'x');
    std::ofstream(m_local / "big.bin", std::ios::binary) << bytes;
    m_server.Put("big.bin", bytes);
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    std::vector<int> reported;
    // Records each percentage and never sets the cancel flag.
    const auto record = [&reported](int percent, bool&) { reported.push_back(percent); };

    EXPECT_EQ(ftp.UploadWithProgress(m_local / "big.bin", "copy.bin", record), 0);
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ReadAll(m_server.Root() + "/copy.bin"), bytes);

    // Cleared so the download's reports are checked on their own.
    reported.clear();
    EXPECT_EQ(ftp.DownloadWithProgress("big.bin", m_local / "down.bin", record), 0);
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ReadAll(m_local / "down.bin"), bytes);
}

TEST_F(CQVFTPTest, ACancelledTransferStillEndsAt100AndSucceeds)
{
    // 512 KiB, or 64 chunks of 8192 bytes, so a cancel after the first chunk leaves most of the
    // file untransferred.
    m_server.Put("big.bin", std::string(8192 * 64, 'x'));
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    std::vector<int> reported;
    EXPECT_EQ(ftp.DownloadWithProgress("big.bin", m_local / "down.bin",
                                       [&reported](int percent, bool& cancel) {
                                           reported.push_back(percent);
                                           cancel = true;
                                       }),
              0);
    // Cancelling at the first report yields exactly two reports: that chunk's and a closing 100.
    // The call still returns 0, with only part of the file written.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported.back(), 100);
    EXPECT_LT(std::filesystem::file_size(m_local / "down.bin"), 8192u * 64);
}

TEST_F(CQVFTPTest, TransfersWithProgressFailOnMissingFilesAndBrokenTransfers)
{
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    const auto none = [](int, bool&) {};
    EXPECT_EQ(ftp.DownloadWithProgress("missing.bin", m_local / "down.bin", none), kFtpTransferFailed);
    // A missing remote file leaves no local file behind.
    EXPECT_FALSE(std::filesystem::exists(m_local / "down.bin"));
    // A target inside a folder that doesn't exist is reported as the same transfer failure.
    EXPECT_EQ(ftp.DownloadWithProgress("x", m_local / "no-folder/down.bin", none), kFtpTransferFailed);
    EXPECT_EQ(ftp.UploadWithProgress(m_local / "missing.bin", "up.bin", none), kFtpTransferFailed);
}

TEST_F(CQVFTPTest, DeleteRemoteFilesEmptiesTheFolder)
{
    m_server.Put("Out/a.txt", "a");
    m_server.Put("Out/b.txt", "b");
    m_server.Put("keep.txt", "k");
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.DeleteRemoteFiles("Out"), 0);
    // Only the files inside Out are removed: the folder itself stays, empty, and keep.txt at the
    // root is untouched.
    EXPECT_TRUE(std::filesystem::is_empty(m_server.Root() + "/Out")) << m_server.LogText();
    EXPECT_TRUE(std::filesystem::exists(m_server.Root() + "/keep.txt"));
}

TEST_F(CQVFTPTest, CheckRemoteHasLocalFiles)
{
    // mine holds a.txt and an empty subfolder. The subfolder does not count as a missing file, so
    // the first check passes with only a.txt on the server.
    std::filesystem::create_directories(m_local / "mine/sub");
    std::ofstream(m_local / "mine/a.txt") << "a";
    m_server.Put("In/a.txt", "a");
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("In", m_local / "mine"), 0);
    // A local file with no remote counterpart makes the check report kFtpFilesMissing.
    std::ofstream(m_local / "mine/b.txt") << "b";
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("In", m_local / "mine"), kFtpFilesMissing);
}

TEST_F(CQVFTPTest, FolderOperationsWaitForTheLockAndGiveUp)
{
    m_server.Put("Out/a.txt", "a");
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    // Takes the same lock file with no wait and holds it for the rest of the test, so the client's
    // folder operations give up after lockTimeout.
    const net::FtpFolderLock other(m_local / "ftp.lock", 0ms);
    ASSERT_TRUE(other.Owns());
    EXPECT_EQ(ftp.DeleteRemoteFiles("Out"), kFtpNoLock);
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("Out", m_local.Path()), kFtpNoLock);
    // A delete refused for want of the lock leaves the remote file in place.
    EXPECT_TRUE(std::filesystem::exists(m_server.Root() + "/Out/a.txt"));
}

TEST_F(CQVFTPTest, GetRemoteFileTimeComparesWithTheLocalFile)
{
    m_server.Put("t.txt", "t");
    const std::string remote = m_server.Root() + "/t.txt";
    // One hour back and cut to whole seconds, so the expected value has no fraction that could be
    // lost in the comparison.
    const auto utc = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::now() - 1h);
    std::filesystem::last_write_time(remote, utc);
    CQVFTP ftp(FastOptions(m_local, m_server));
    ASSERT_EQ(Connect(ftp), 0);
    int64_t remoteTime = 0;
    // With the remote file missing the result is 1. With the remote file present and the local one
    // missing it is -1, and remoteTime is filled in.
    EXPECT_EQ(ftp.GetRemoteFileTime(m_local / "none", "missing.txt", remoteTime), 1);
    EXPECT_EQ(ftp.GetRemoteFileTime(m_local / "none", "t.txt", remoteTime), -1);
    // The file_clock time is converted to seconds since the Unix epoch and then passed through
    // UtcFieldsAsLocalTime, the form remoteTime is expected in.
    const int64_t remoteUtc = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::file_clock::to_sys(utc).time_since_epoch())
                                  .count();
    EXPECT_EQ(remoteTime, CQVFTP::UtcFieldsAsLocalTime(remoteUtc));
}

// A server that offers TLS gets the login only inside it (the server logs
// what it received after the handshake); a certificate that cannot be
// verified ends the connection instead of falling back to plain text.
TEST(CQVFTPTls, TheLoginTravelsOnlyInsideAVerifiedTls)
{
    const TempFolder folder;
    // The same server setup twice: once trusting its certificate, once with no CA file so
    // verification must fail.
    for (const bool trusted : {true, false}) {
        FtpTestServer server;
        server.Put("f.txt", "over tls");
        CQVFTP::Options options = FastOptions(folder, server);
        if (!trusted)
            options.caFile.clear();
        CQVFTP ftp(options);
        ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()),
                  trusted ? 0 : kFtpConnectFailed)
            << server.LogText();
        const std::vector<std::string> log = server.Log();
        ASSERT_FALSE(log.empty());
        // Either way the first command the server logs is AUTH, so nothing precedes the TLS
        // request.
        EXPECT_EQ(log.front().rfind("AUTH ", 0), 0u);
        if (!trusted) {
            // With the certificate refused, no USER command reaches the server.
            EXPECT_EQ(server.Count("USER"), 0) << server.LogText();
            continue;
        }
        EXPECT_EQ(ftp.GetFile("f.txt", folder / "f.txt"), 0);
        EXPECT_EQ(ReadAll(folder / "f.txt"), "over tls");
    }
}

// A server that refuses TLS never hears of the account: not its name, not
// its password.
TEST(CQVFTPTls, AServerWithoutTlsNeverGetsTheLogin)
{
    const TempFolder folder;
    testing_support::FtpServerBehaviour plain;
    // The server refuses TLS, so the client must fail rather than log in in plain text.
    plain.tls = false;
    FtpTestServer server(plain);
    CQVFTP ftp(FastOptions(folder, server));
    EXPECT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()),
              kFtpConnectFailed);
    EXPECT_FALSE(ftp.IsConnected());
    EXPECT_EQ(server.Count("USER"), 0) << server.LogText();
    EXPECT_EQ(server.Count("PASS"), 0);
    // At least one AUTH was tried, so the failure comes from the refused TLS and not from an
    // unreachable server.
    EXPECT_GT(server.Count("AUTH"), 0);
}

// The data connections are protected where the server allows it; a server
// that refuses PROT P still gets the login only inside TLS.
TEST(CQVFTPTls, DataConnectionsAreProtectedWhereTheServerAllows)
{
    const TempFolder folder;
    // First with a server that accepts PROT P, then with one that refuses it.
    for (const bool refuseProtP : {false, true}) {
        testing_support::FtpServerBehaviour behaviour;
        behaviour.refuseProtP = refuseProtP;
        FtpTestServer server(behaviour);
        server.Put("f.txt", "data");
        CQVFTP ftp(FastOptions(folder, server));
        ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()), 0)
            << server.LogText();
        EXPECT_EQ(ftp.GetFile("f.txt", folder / "f.txt"), 0) << server.LogText();
        EXPECT_EQ(ReadAll(folder / "f.txt"), "data");
        const std::vector<std::string> log = server.Log();
        // Finds the most recent logged line that starts with the command and a space, searching
        // from the end; rend means there is none.
        const auto last = [&log](const std::string& command) {
            return std::find_if(log.rbegin(), log.rend(), [&](const std::string& line) {
                return line.rfind(command + " ", 0) == 0;
            });
        };
        ASSERT_NE(last("PROT"), log.rend()) << server.LogText();
        // When PROT P is refused the client settles for PROT C, clear data connections, and the
        // fetch still works.
        EXPECT_EQ(*last("PROT"), refuseProtP ? "PROT C" : "PROT P") << server.LogText();
        // Every line up to the first USER or PASS must be an AUTH command, so the login is sent
        // only after TLS is set up.
        for (const std::string& line : log) {
            if (line.rfind("USER ", 0) == 0 || line.rfind("PASS ", 0) == 0)
                break;
            EXPECT_TRUE(line.rfind("AUTH ", 0) == 0) << "before the login: " << line;
        }
    }
}

// Without an account there is no password to guard: TLS, with protected
// data connections, where the server offers it, plain text where not.
TEST(CQVFTPTls, AnAnonymousLoginUsesTlsWhereOffered)
{
    const TempFolder folder;
    for (const bool tls : {true, false}) {
        testing_support::FtpServerBehaviour behaviour;
        behaviour.tls = tls;
        behaviour.anonymous = true;
        FtpTestServer server(behaviour);
        server.Put("f.txt", "public");
        CQVFTP ftp(FastOptions(folder, server));
        // An empty user name and password ask for an anonymous login.
        ASSERT_EQ(ftp.Connect("127.0.0.1", "", "", true, server.Port()), 0) << server.LogText();
        EXPECT_EQ(ftp.GetFile("f.txt", folder / "f.txt"), 0);
        EXPECT_EQ(ReadAll(folder / "f.txt"), "public");
        EXPECT_EQ(server.Count("LOGIN"), 1) << server.LogText();
        const std::vector<std::string> log = server.Log();
        // PROT P appears once when the server offers TLS and never when it doesn't.
        EXPECT_EQ(std::count(log.begin(), log.end(), "PROT P"), tls ? 1 : 0) << server.LogText();
    }
}

TEST(CQVFTPConnection, IsInternetConnectedForALoopbackHost)
{
    // Two IPv4 loopback addresses, the IPv6 loopback and the name localhost all count as
    // connected, with no outside network involved.
    for (const char* host : {"127.0.0.1", "127.3.4.5", "::1", "localhost"})
        EXPECT_TRUE(CQVFTP::IsInternetConnected(host)) << host;
}
