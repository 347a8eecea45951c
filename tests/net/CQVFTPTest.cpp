#include "net/CQVFTP.h"
#include "net/FtpFolderLock.h"

#include "FtpTestServer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace std::chrono_literals;
using testing_support::FtpTestServer;
using testing_support::TempFolder;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CQVFTP::Options FastOptions(const TempFolder& folder)
{
    CQVFTP::Options options;
    options.reconnectPause = 10ms;
    options.lockTimeout = 200ms;
    options.lockFile = folder / "ftp.lock";
    return options;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort()
{
    FtpTestServer server;
    return server.Port();
}

class CQVFTPTest : public testing::Test {
protected:
    int Connect(CQVFTP& ftp)
    {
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
    for (const Case& c : cases) {
        CQVFTP ftp(FastOptions(folder));
        EXPECT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, c.password, true, c.port), c.expected)
            << c.password << " " << c.port;
        EXPECT_EQ(ftp.IsConnected(), c.expected == 0);
    }
    // The password never reaches the log in the clear (the server masks
    // it; nothing else may carry it).
    EXPECT_EQ(server.LogText().find(FtpTestServer::kPassword), std::string::npos);
    EXPECT_EQ(server.Count("LOGIN"), 1);
}

TEST_F(CQVFTPTest, GetFileFetchesBinaryBytesOnTheLoginsConnection)
{
    const std::string bytes("a\r\nb\0c\n", 7);
    m_server.Put("UpdateSource/file.bin", bytes);
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.GetFile("UpdateSource/file.bin", m_local / "file.bin"), 0);
    EXPECT_EQ(ReadAll(m_local / "file.bin"), bytes);
    EXPECT_EQ(m_server.Count("LOGIN"), 1);
    EXPECT_EQ(m_server.Count("TYPE"), 1) << m_server.LogText();
}

TEST_F(CQVFTPTest, GetFileRetriesFiveTimesWithANewLoginEach)
{
    m_server.Put("UpdateSource/other.txt", "");
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.GetFile("UpdateSource/missing.txt", m_local / "missing.txt"), kFtpGetFailed);
    // Each attempt asks for the file's size first; the refusal there ends it.
    EXPECT_EQ(m_server.Count("SIZE"), 6) << m_server.LogText();
    EXPECT_EQ(m_server.Count("LOGIN"), 6);
    EXPECT_FALSE(std::filesystem::exists(m_local / "missing.txt"));
}

TEST(CQVFTPRetries, TheLastRetrySucceeding)
{
    const TempFolder local;
    testing_support::FtpServerBehaviour refuseFive;
    refuseFive.failRetr = 5;
    FtpTestServer server(refuseFive);
    server.Put("f.txt", "content");
    CQVFTP ftp(FastOptions(local));
    ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()), 0);
    EXPECT_EQ(ftp.GetFile("f.txt", local / "f.txt"), 0);
    EXPECT_EQ(ReadAll(local / "f.txt"), "content");
    EXPECT_EQ(server.Count("RETR"), 6);
}

TEST_F(CQVFTPTest, PutFileUploads)
{
    std::ofstream(m_local / "up.bin", std::ios::binary) << "uploaded\r\n";
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.PutFile(m_local / "up.bin", "up.bin"), 0);
    EXPECT_EQ(ReadAll(m_server.Root() + "/up.bin"), "uploaded\r\n");
    EXPECT_EQ(ftp.PutFile(m_local / "none.bin", "none.bin"), kFtpPutFailed);
}

TEST_F(CQVFTPTest, TransfersWithProgressReportChunksAndEndAt100)
{
    const std::string bytes(8192 * 4, 'x');
    std::ofstream(m_local / "big.bin", std::ios::binary) << bytes;
    m_server.Put("big.bin", bytes);
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    std::vector<int> reported;
    const auto record = [&reported](int percent, bool&) { reported.push_back(percent); };

    EXPECT_EQ(ftp.UploadWithProgress(m_local / "big.bin", "copy.bin", record), 0);
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ReadAll(m_server.Root() + "/copy.bin"), bytes);

    reported.clear();
    EXPECT_EQ(ftp.DownloadWithProgress("big.bin", m_local / "down.bin", record), 0);
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ReadAll(m_local / "down.bin"), bytes);
}

TEST_F(CQVFTPTest, ACancelledTransferStillEndsAt100AndSucceeds)
{
    m_server.Put("big.bin", std::string(8192 * 64, 'x'));
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    std::vector<int> reported;
    EXPECT_EQ(ftp.DownloadWithProgress("big.bin", m_local / "down.bin",
                                       [&reported](int percent, bool& cancel) {
                                           reported.push_back(percent);
                                           cancel = true;
                                       }),
              0);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported.back(), 100);
    EXPECT_LT(std::filesystem::file_size(m_local / "down.bin"), 8192u * 64);
}

TEST_F(CQVFTPTest, TransfersWithProgressFailOnMissingFilesAndBrokenTransfers)
{
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    const auto none = [](int, bool&) {};
    EXPECT_EQ(ftp.DownloadWithProgress("missing.bin", m_local / "down.bin", none), kFtpTransferFailed);
    EXPECT_FALSE(std::filesystem::exists(m_local / "down.bin"));
    EXPECT_EQ(ftp.DownloadWithProgress("x", m_local / "no-folder/down.bin", none), kFtpTransferFailed);
    EXPECT_EQ(ftp.UploadWithProgress(m_local / "missing.bin", "up.bin", none), kFtpTransferFailed);
}

TEST_F(CQVFTPTest, DeleteRemoteFilesEmptiesTheFolder)
{
    m_server.Put("Out/a.txt", "a");
    m_server.Put("Out/b.txt", "b");
    m_server.Put("keep.txt", "k");
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.DeleteRemoteFiles("Out"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_server.Root() + "/Out")) << m_server.LogText();
    EXPECT_TRUE(std::filesystem::exists(m_server.Root() + "/keep.txt"));
}

TEST_F(CQVFTPTest, CheckRemoteHasLocalFiles)
{
    std::filesystem::create_directories(m_local / "mine/sub");
    std::ofstream(m_local / "mine/a.txt") << "a";
    m_server.Put("In/a.txt", "a");
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("In", m_local / "mine"), 0);
    std::ofstream(m_local / "mine/b.txt") << "b";
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("In", m_local / "mine"), kFtpFilesMissing);
}

TEST_F(CQVFTPTest, FolderOperationsWaitForTheLockAndGiveUp)
{
    m_server.Put("Out/a.txt", "a");
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    const net::FtpFolderLock other(m_local / "ftp.lock", 0ms);
    ASSERT_TRUE(other.Owns());
    EXPECT_EQ(ftp.DeleteRemoteFiles("Out"), kFtpNoLock);
    EXPECT_EQ(ftp.CheckRemoteHasLocalFiles("Out", m_local.Path()), kFtpNoLock);
    EXPECT_TRUE(std::filesystem::exists(m_server.Root() + "/Out/a.txt"));
}

TEST_F(CQVFTPTest, GetRemoteFileTimeComparesWithTheLocalFile)
{
    m_server.Put("t.txt", "t");
    const std::string remote = m_server.Root() + "/t.txt";
    const auto utc = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::now() - 1h);
    std::filesystem::last_write_time(remote, utc);
    CQVFTP ftp(FastOptions(m_local));
    ASSERT_EQ(Connect(ftp), 0);
    int64_t remoteTime = 0;
    EXPECT_EQ(ftp.GetRemoteFileTime(m_local / "none", "missing.txt", remoteTime), 1);
    EXPECT_EQ(ftp.GetRemoteFileTime(m_local / "none", "t.txt", remoteTime), -1);
    const int64_t remoteUtc = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::file_clock::to_sys(utc).time_since_epoch())
                                  .count();
    EXPECT_EQ(remoteTime, CQVFTP::UtcFieldsAsLocalTime(remoteUtc));
}

namespace {

// A self-signed certificate for 127.0.0.1, its key in the same file.
std::string MakeCertificate(const TempFolder& folder)
{
    CSubProcess openssl;
    const bool started = openssl.Start("/usr/bin/openssl",
                                       {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                        folder / "key.pem", "-out", folder / "cert.pem"},
                                       folder.Path());
    while (started && openssl.IsRunning())
        std::this_thread::sleep_for(20ms);
    std::ofstream(folder / "server.pem") << ReadAll(folder / "key.pem") << ReadAll(folder / "cert.pem");
    return folder / "server.pem";
}

} // namespace

// A server that offers TLS gets the login only inside it (the server logs
// what it received after the handshake); a certificate that cannot be
// verified ends the connection instead of falling back to plain text.
TEST(CQVFTPTls, TheLoginTravelsOnlyInsideAVerifiedTls)
{
    const TempFolder folder;
    testing_support::FtpServerBehaviour tls;
    tls.tlsCert = MakeCertificate(folder);
    ASSERT_TRUE(std::filesystem::file_size(tls.tlsCert) > 0);
    struct Case {
        std::string caFile;
        int expected;
    } cases[] = {{folder / "cert.pem", 0}, {"", kFtpConnectFailed}};
    for (const Case& c : cases) {
        FtpTestServer server(tls);
        server.Put("f.txt", "over tls");
        CQVFTP::Options options = FastOptions(folder);
        options.caFile = c.caFile;
        CQVFTP ftp(options);
        ASSERT_EQ(ftp.Connect("127.0.0.1", FtpTestServer::kUser, FtpTestServer::kPassword, true, server.Port()),
                  c.expected)
            << server.LogText();
        const std::vector<std::string> log = server.Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().rfind("AUTH ", 0), 0u);
        if (c.expected != 0) {
            EXPECT_EQ(server.Count("USER"), 0) << server.LogText();
            continue;
        }
        EXPECT_EQ(ftp.GetFile("f.txt", folder / "f.txt"), 0);
        EXPECT_EQ(ReadAll(folder / "f.txt"), "over tls");
    }
}

TEST(CQVFTPConnection, IsInternetConnectedForALoopbackHost)
{
    for (const char* host : {"127.0.0.1", "127.3.4.5", "::1", "localhost"})
        EXPECT_TRUE(CQVFTP::IsInternetConnected(host)) << host;
}
