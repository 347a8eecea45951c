/*
 * Exercises the update check end to end against a local FTP test server. Serve puts a signed
 * control file and an updater on the server, net::RunUpdateCheck fetches and verifies them into a
 * local folder, and net::StartUpdater checks the stored pair again before running the updater.
 * UpdateCheckTest owns the server, a fresh signing key and the local folder, and the tests count
 * logins, folder changes and downloads in the server's command log. UpdateCheckServerTest reruns
 * checks against a plain, a cutting or a trickling server. StartUpdaterTest stores a signed pair
 * on disk without any server, so each refusal can be caused by changing one file.
 */
#include "net/UpdateCheck.h"

#include "net/FileChecksum.h"

#include "FtpTestServer.h"
#include "TempFolder.h"
#include "UpdateSigningKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;
using testing_support::FtpServerBehaviour;
using testing_support::FtpTestServer;
using testing_support::TempFolder;

namespace {

constexpr const char* kOwnVersion = "1.0.9.0";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program served as the updater carries version 2.1.0.3.
const std::string& ServedUpdater()
{
    // Read once and kept for the rest of the test run, since ControlFile's defaults and many cases
    // use it.
    static const std::string bytes = ReadAll(BRENVIK_FIXTURE_VERSIONED);
    return bytes;
}

// Files a check leaves behind that it should not: downloads not taken.
std::vector<std::string> Leftovers(const std::string& folder)
{
    std::vector<std::string> names;
    // Scans only the top level of the folder, and any name containing ".tmp" or ".new" counts, so
    // a check must remove or rename every partial download.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos || name.find(".new") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

std::string Sha256(const std::string& bytes)
{
    // Hashes through the same net::FileSha256Hex the code under test uses, so expected checksums
    // have the same hex form; the temporary folder is removed when the function returns.
    const TempFolder folder;
    std::ofstream(folder / "f", std::ios::binary) << bytes;
    return *net::FileSha256Hex(folder / "f");
}

struct ControlFile {
    std::string updaterVersion = "2.1.0.3";
    // The defaults describe the served updater exactly (its size and SHA-256), so a default
    // ControlFile is a valid offer and each case changes one field.
    std::string size = std::to_string(ServedUpdater().size());
    std::string checksum = Sha256(ServedUpdater());
    std::string appVersion = "1.0.10.0"; // newer than 1.0.9.0, though not as bytes

    std::string Text() const
    {
        // Lines end in CRLF, and Serve signs exactly this text, so any change after signing breaks
        // the signature.
        std::string text = "[Settings]\r\nHeader=040704b0\r\nVersion=" + updaterVersion + "\r\n";
        // An empty size leaves out the Size line entirely, while an empty checksum still writes
        // "CRC=" with nothing after it.
        if (!size.empty())
            text += "Size=" + size + "\r\n";
        text += "CRC=" + checksum + "\r\n[APP]\r\nVersion=" + appVersion + "\r\n";
        return text;
    }
};

class UpdateCheckTest : public testing::Test {
protected:
    // UpdateCheckServerTest passes other behaviours. m_places is filled in the body because it is
    // built from m_local's paths.
    explicit UpdateCheckTest(const FtpServerBehaviour& behaviour = {}) : m_server(behaviour)
    {
        // In order: the stored control file, the updater, and the folder both live in.
        m_places = {m_local / "BVDlt.ini", m_local / "BVKStart", m_local.Path()};
    }

    // The installation's account, with the update key and the server's
    // certificate.
    net::UpdateAccount Account(const std::string& password = FtpTestServer::kPassword) const
    {
        // The public key is this fixture's fresh m_key, so only signatures made with m_key verify;
        // other keys fail.
        return {"127.0.0.1", m_server.Port(), FtpTestServer::kUser, password, m_server.CaFile(),
                m_key.PublicKeyBase64()};
    }
    CUpdateTools Tools(const net::UpdateAccount& account,
                       std::chrono::milliseconds timePerBlock = CUpdateTools::kTimePerBlock) const
    {
        CQVFTP::Options options;
        // A short pause between reconnects keeps the retry cases quick; how many retries happen is
        // up to the code under test.
        options.reconnectPause = 10ms;
        // The profile file need not exist; TheProfilesDebugSuffixSelectsTheServerFolder writes it
        // to choose the server folder.
        return CUpdateTools(account, m_local / "profile.ini", options, timePerBlock);
    }
    CUpdateTools Tools(const std::string& password = FtpTestServer::kPassword) const
    {
        return Tools(Account(password));
    }
    // The control file signed with the update key, and the updater.
    void Serve(const ControlFile& control, const std::string& folder = "UpdateSource",
               const std::string& updater = ServedUpdater())
    {
        // The served text and the signed text both come from the same Text() call, so the pair is
        // valid unless a test changes one of them.
        m_server.Put(folder + "/BVDlt.txt", control.Text());
        m_server.Put(folder + "/BVDlt.txt.sig", m_key.Sign(control.Text()));
        m_server.Put(folder + "/BVKStart", updater);
    }
    void Install(const std::string& bytes) const
    {
        std::ofstream(m_places.updater, std::ios::binary) << bytes;
        // owner_all is mode 0700, which the main test expects to hold after every check.
        std::filesystem::permissions(m_places.updater, std::filesystem::perms::owner_all);
    }
    int UpdaterDownloads() const
    {
        int count = 0;
        // Each "RETR BVKStart" line is one fetch of the updater. The count covers the server's
        // whole life, so callers subtract an earlier count.
        for (const std::string& line : m_server.Log())
            count += line == "RETR BVKStart";
        return count;
    }

    TempFolder m_local;
    FtpTestServer m_server;
    testing_support::UpdateSigningKey m_key;
    net::UpdatePlaces m_places;
};

} // namespace

TEST_F(UpdateCheckTest, KeepsTheUpdaterCurrentAndAnnouncesANewerVersion)
{
    // The fixture without a version resource stands in for an outdated updater.
    const std::string outdated = ReadAll(BRENVIK_FIXTURE_UNVERSIONED);
    enum Installed { None, Current, Outdated };
    struct Case {
        const char* name;
        Installed installed;
        ControlFile control;
        bool newer;
        int downloads;
        Installed afterwards;
    };
    // Each variant copies base and changes one field. In the table, newer is what RunUpdateCheck
    // returns, downloads is the number of updater fetches, and afterwards is what the updater file
    // holds. A wrong checksum or a missing size is caught only after one fetch, while a negative,
    // too small or too large size, or a missing checksum, is refused before any fetch.
    ControlFile base;
    ControlFile sameVersion = base;
    sameVersion.appVersion = kOwnVersion;
    ControlFile wrongChecksum = base;
    wrongChecksum.checksum = Sha256("something else");
    ControlFile noSize = base;
    noSize.size.clear();
    ControlFile negativeSize = base;
    negativeSize.size = "-1";
    ControlFile noChecksum = base;
    noChecksum.checksum.clear();
    ControlFile smallerSize = base;
    // One byte less than the real file, so the served file is larger than announced and must never
    // be fetched.
    smallerSize.size = std::to_string(ServedUpdater().size() - 1);
    ControlFile beyondTheLimit = base;
    // One more than kMaxExpectedSize, so the announced size alone rules the offer out.
    beyondTheLimit.size = std::to_string(CUpdateTools::kMaxExpectedSize + 1);
    const Case cases[] = {
        {"updater current", Current, base, true, 0, Current},
        {"updater missing", None, base, true, 1, Current},
        {"updater outdated", Outdated, base, true, 1, Current},
        {"same program version", Current, sameVersion, false, 0, Current},
        {"wrong checksum", Outdated, wrongChecksum, false, 1, Outdated},
        {"no size", Outdated, noSize, false, 1, Outdated},
        {"negative size", Outdated, negativeSize, false, 0, Outdated},
        {"no checksum", Outdated, noChecksum, false, 0, Outdated},
        // The server tells the size: a file larger than the signed one is
        // not fetched.
        {"smaller size", Outdated, smallerSize, false, 0, Outdated},
        {"size beyond the limit", Outdated, beyondTheLimit, false, 0, Outdated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case removes the updater and reinstalls the state it wants, so cases do not depend
        // on each other; the server log keeps growing, hence the count taken before.
        std::filesystem::remove(m_places.updater);
        if (c.installed != None)
            Install(c.installed == Current ? ServedUpdater() : outdated);
        Serve(c.control);
        const int before = UpdaterDownloads();
        EXPECT_EQ(net::RunUpdateCheck(Tools(), m_places, kOwnVersion), c.newer);
        EXPECT_EQ(UpdaterDownloads() - before, c.downloads);
        EXPECT_EQ(ReadAll(m_places.updater), c.afterwards == Current ? ServedUpdater() : outdated);
        // Even a rejected fetch must leave no partial file behind.
        EXPECT_EQ(Leftovers(m_local.Path()), std::vector<std::string>{});
        struct stat status {};
        ASSERT_EQ(::stat(m_places.updater.c_str(), &status), 0);
        // The permission bits must stay 0700 whether the updater was replaced or kept.
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        if (c.afterwards == Current) {
            // A replaced updater must carry the served version, read from the file itself.
            EXPECT_EQ(CUpdateTools::GetFileVersion(m_places.updater, "040704b0"), "2.1.0.3");
        }
    }
}

TEST_F(UpdateCheckTest, DownloadFileAcceptsOnlyACompleteFile)
{
    // An empty file on the server, which is refused even when any size is allowed.
    m_server.Put("UpdateSource/empty.txt", "");
    m_server.Put("UpdateSource/data.txt", "data");
    // A result of 0 is success and -1 a refused file. kAnySize with an empty checksum accepts any
    // non-empty file. "data" is 4 bytes, so a size of 5 fails, and the hash of "date" does not
    // match it.
    struct Case {
        const char* name;
        uint32_t size;
        std::string checksum;
        int result;
    } cases[] = {
        {"missing.txt", CUpdateTools::kAnySize, "", -1},
        {"empty.txt", CUpdateTools::kAnySize, "", -1},
        {"data.txt", CUpdateTools::kAnySize, "", 0},
        {"data.txt", 4, Sha256("data"), 0},
        {"data.txt", 5, "", -1},
        {"data.txt", 4, Sha256("date"), -1},
    };
    for (const Case& c : cases) {
        const std::string local = m_local / "local.txt";
        // The local file holds "old" before each case, so a failed download must leave it
        // untouched.
        std::ofstream(local, std::ios::binary) << "old";
        // A file left by an earlier run never passes as the download.
        std::ofstream(local + ".tmp", std::ios::binary) << "data";
        EXPECT_EQ(Tools().DownloadFile(c.name, local, c.size, c.checksum), c.result) << c.name << " " << c.size;
        EXPECT_EQ(ReadAll(local), c.result == 0 ? "data" : "old");
        EXPECT_FALSE(std::filesystem::exists(local + ".tmp"));
    }
    // A wrong password gives -2, which is apart from the -1 of a bad file, and creates no local
    // file.
    EXPECT_EQ(Tools("wrong").DownloadFile("data.txt", m_local / "other.txt", CUpdateTools::kAnySize, ""), -2);
    EXPECT_FALSE(std::filesystem::exists(m_local / "other.txt"));
    // An installation without a server name never connects.
    net::UpdateAccount noHost = Account();
    noHost.host.clear();
    const CUpdateTools noServer = Tools(noHost);
    const std::size_t commands = m_server.Log().size();
    EXPECT_EQ(noServer.DownloadFile("data.txt", m_local / "other.txt", CUpdateTools::kAnySize, ""), -2);
    // An unchanged log length shows that no command reached the server.
    EXPECT_EQ(m_server.Log().size(), commands);
}

TEST_F(UpdateCheckTest, AMissingControlFileEndsTheCheckAfterTheRetries)
{
    m_server.Put("UpdateSource/BVKStart", ServedUpdater());
    EXPECT_FALSE(net::RunUpdateCheck(Tools(), m_places, kOwnVersion));
    // Six SIZE and six LOGIN lines: each attempt logs in again and asks for the size of the
    // missing control file.
    EXPECT_EQ(m_server.Count("SIZE"), 6) << m_server.LogText();
    EXPECT_EQ(m_server.Count("LOGIN"), 6);
    EXPECT_FALSE(std::filesystem::exists(m_places.controlFile));
    EXPECT_FALSE(std::filesystem::exists(m_places.updater));
}

TEST_F(UpdateCheckTest, TheProfilesDebugSuffixSelectsTheServerFolder)
{
    // Debug=Test under [Update] adds "Test" to the source folder's name, giving
    // "UpdateSourceTest".
    std::ofstream(m_local / "profile.ini") << "[Update]\nDebug=Test\n";
    Serve(ControlFile(), "UpdateSourceTest");
    EXPECT_EQ(Tools().GetUpdateSourceSuffix(), "Test");
    EXPECT_TRUE(net::RunUpdateCheck(Tools(), m_places, kOwnVersion));
    EXPECT_EQ(ReadAll(m_places.updater), ServedUpdater());
    int folderChanges = 0;
    for (const std::string& line : m_server.Log()) {
        // rfind at position 0 is a prefix test; "CWD /" returns to the root and is not counted as
        // a folder change.
        if (line.rfind("CWD ", 0) == 0 && line != "CWD /") {
            EXPECT_EQ(line, "CWD UpdateSourceTest");
            ++folderChanges;
        }
    }
    EXPECT_EQ(folderChanges, 2); // the control file with its signature, and the updater
}

// Only a control file signed with the installation's key is taken: anything
// else leaves no announcement, no fetched updater and nothing to run, and
// the stored control file as it was.
TEST_F(UpdateCheckTest, OnlyAControlFileSignedWithTheUpdateKeyCounts)
{
    const testing_support::UpdateSigningKey otherKey;
    const ControlFile control;
    const std::string text = control.Text();
    const std::string signature = m_key.Sign(text);
    std::string tamperedText = text;
    tamperedText.replace(tamperedText.find("1.0.10.0"), 8, "1.0.11.0");
    std::string tamperedSignature = signature;
    // XOR with 0x20 flips one bit in byte 5 of the signature.
    tamperedSignature[5] = static_cast<char>(tamperedSignature[5] ^ 0x20);
    // Adding kMaxAnySize characters makes the text too long whatever its own length; the case
    // signs it correctly, so only its size can refuse it.
    std::string oversized = text + std::string(CUpdateTools::kMaxAnySize, ';');
    net::UpdateAccount noKey = Account();
    noKey.publicKey.clear();
    net::UpdateAccount notAKey = Account();
    notAKey.publicKey = "c2VjcmV0";
    // The counts cover this case's log lines only. Without a usable key nothing connects. An
    // oversized file is refused after the login but before RETR. A bad pair ends after the one
    // login that fetched it, and a valid pair logs in a second time for the updater.
    struct Case {
        const char* name;
        std::string served;
        std::optional<std::string> signature; // nullopt: none on the server
        net::UpdateAccount account;
        bool runs;
        int controlDownloads;
        int logins; // a missing signature is not asked for again
    } cases[] = {
        {"signed", text, signature, Account(), true, 1, 2},
        {"control file changed", tamperedText, signature, Account(), false, 1, 1},
        {"signature changed", text, tamperedSignature, Account(), false, 1, 1},
        {"signed with another key", text, otherKey.Sign(text), Account(), false, 1, 1},
        {"no signature", text, std::nullopt, Account(), false, 1, 1},
        {"no key in the installation", text, signature, noKey, false, 0, 0},
        {"no Ed25519 key in the installation", text, signature, notAKey, false, 0, 0},
        {"control file past 64 KiB", oversized, m_key.Sign(oversized), Account(), false, 0, 1},
    };
    // The updater stays on the server for all cases; only the control file and its signature
    // change.
    m_server.Put("UpdateSource/BVKStart", ServedUpdater());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder data;
        // A fresh local folder per case, so what "signed" stores cannot affect later cases.
        const net::UpdatePlaces places{data / "BVDlt.ini", data / "BVKStart", data.Path()};
        // This stored file must survive any refused check unchanged.
        std::ofstream(places.controlFile) << "[APP]\nVersion=stored\n";
        m_server.Put("UpdateSource/BVDlt.txt", c.served);
        // Removed first, so a signature from an earlier case never remains for "no signature".
        std::filesystem::remove(m_server.Root() + "/UpdateSource/BVDlt.txt.sig");
        if (c.signature)
            m_server.Put("UpdateSource/BVDlt.txt.sig", *c.signature);
        const std::vector<std::string> before = m_server.Log();

        EXPECT_EQ(net::RunUpdateCheck(Tools(c.account), places, kOwnVersion), c.runs);
        // StartUpdater always gets the default account, so it judges only what the check stored,
        // and it refuses when nothing valid was stored.
        EXPECT_EQ(net::StartUpdater(Tools(), places, kOwnVersion, "/opt/BrenvikCAD/BrenvikCAD"),
                  c.runs ? net::UpdaterStart::Started : net::UpdaterStart::Refused);

        std::vector<std::string> log = m_server.Log();
        // Drops the lines logged before this case.
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(std::count(log.begin(), log.end(), "RETR BVDlt.txt"), c.controlDownloads);
        EXPECT_EQ(std::count(log.begin(), log.end(), "RETR BVKStart"), c.runs ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "LOGIN update"), c.logins);
        EXPECT_EQ(ReadAll(places.controlFile), c.runs ? text : "[APP]\nVersion=stored\n");
        EXPECT_EQ(std::filesystem::exists(places.controlFile + ".sig"), c.runs);
        EXPECT_EQ(std::filesystem::exists(places.updater), c.runs);
        EXPECT_EQ(Leftovers(data.Path()), std::vector<std::string>{});
        if (c.runs) {
            // Waits up to 250 × 20 ms = 5 s for the recording program to write argv.out, which
            // shows the updater really ran.
            for (int i = 0; i < 250 && !std::filesystem::exists(data / "argv.out"); ++i)
                std::this_thread::sleep_for(20ms);
            EXPECT_TRUE(std::filesystem::exists(data / "argv.out"));
        }
    }
}

namespace {

// The check against a server that behaves as `Make` says.
template <FtpServerBehaviour (*Make)()>
class UpdateCheckServerTest : public UpdateCheckTest {
protected:
    // The template argument is a function pointer, so each behaviour becomes its own fixture type
    // that TEST_F can name.
    UpdateCheckServerTest() : UpdateCheckTest(Make()) {}
};

FtpServerBehaviour Plain()
{
    FtpServerBehaviour behaviour;
    // TLS switched off.
    behaviour.tls = false;
    return behaviour;
}
FtpServerBehaviour CutUpdater()
{
    FtpServerBehaviour behaviour;
    // The server cuts off the transfer of BVKStart partway through the file.
    behaviour.cut = "BVKStart";
    return behaviour;
}
FtpServerBehaviour Trickling()
{
    FtpServerBehaviour behaviour;
    // The server sends its data slowly; the trickle test below expects 2 bytes a second.
    behaviour.trickle = true;
    return behaviour;
}
using UpdateCheckPlainServerTest = UpdateCheckServerTest<Plain>;
using UpdateCheckCutTest = UpdateCheckServerTest<CutUpdater>;
using UpdateCheckTrickleTest = UpdateCheckServerTest<Trickling>;

} // namespace

// A server that refuses TLS gets neither the account nor the chance to
// offer anything.
TEST_F(UpdateCheckPlainServerTest, APlainServerNeverGetsTheLoginNorRunsAnything)
{
    Serve(ControlFile());
    EXPECT_FALSE(net::RunUpdateCheck(Tools(), m_places, kOwnVersion));
    // No USER and no PASS lines: the check stops before sending any credentials.
    EXPECT_EQ(m_server.Count("USER"), 0) << m_server.LogText();
    EXPECT_EQ(m_server.Count("PASS"), 0);
    EXPECT_EQ(m_server.Count("RETR"), 0);
    EXPECT_FALSE(std::filesystem::exists(m_places.controlFile));
    EXPECT_EQ(net::StartUpdater(Tools(), m_places, kOwnVersion, "/opt/BrenvikCAD/BrenvikCAD"),
              net::UpdaterStart::Refused);
}

TEST_F(UpdateCheckCutTest, AnUpdaterCutOffMidFileLeavesTheOldOne)
{
    const std::string old = ReadAll(BRENVIK_FIXTURE_UNVERSIONED);
    Install(old);
    Serve(ControlFile());
    EXPECT_FALSE(net::RunUpdateCheck(Tools(), m_places, kOwnVersion));
    // Six fetches of the updater, each cut off, so nothing is replaced and the check returns
    // false.
    EXPECT_EQ(UpdaterDownloads(), 6);
    EXPECT_EQ(ReadAll(m_places.updater), old);
    EXPECT_EQ(Leftovers(m_local.Path()), std::vector<std::string>{});
}

// A control file served after a newer one was stored never takes the
// update back: neither it nor its updater is stored, fetched or run. One
// not older than the stored one is taken.
TEST_F(UpdateCheckTest, AnOlderSignedPairServedAfterANewerOneNeverRuns)
{
    Serve(ControlFile());
    ASSERT_TRUE(net::RunUpdateCheck(Tools(), m_places, kOwnVersion));
    const std::string newer = ReadAll(m_places.controlFile);

    // The other pair's updater: the recording program without a version.
    const std::string otherUpdater = ReadAll(BRENVIK_FIXTURE_UNVERSIONED);
    ControlFile other;
    // The other pair has its own updater version, size and checksum, all matching the unversioned
    // fixture, so only its app version decides.
    other.updaterVersion = "0.1";
    other.size = std::to_string(otherUpdater.size());
    other.checksum = Sha256(otherUpdater);
    struct Case {
        const char* appVersion;
        bool taken;
    } cases[] = {
        {"0.9.0.0", false},  // older than the running program
        {kOwnVersion, false}, // the running program
        {"1.0.9.5", false},  // newer than the running program, older than the stored offer
        {"1.0.10.0", true},  // the stored offer again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appVersion);
        other.appVersion = c.appVersion;
        Serve(other, "UpdateSource", otherUpdater);
        const int before = UpdaterDownloads();
        EXPECT_EQ(net::RunUpdateCheck(Tools(), m_places, kOwnVersion), c.taken);
        EXPECT_EQ(UpdaterDownloads() - before, c.taken ? 1 : 0);
        // A refused pair leaves both the stored control file and the updater from the first check.
        EXPECT_EQ(ReadAll(m_places.controlFile), c.taken ? other.Text() : newer);
        EXPECT_EQ(ReadAll(m_places.updater), c.taken ? otherUpdater : ServedUpdater());
        EXPECT_EQ(Leftovers(m_local.Path()), std::vector<std::string>{});
        // "Update now" runs the stored offer's updater.
        EXPECT_EQ(net::StartUpdater(Tools(), m_places, kOwnVersion, "/opt/BrenvikCAD/BrenvikCAD"),
                  net::UpdaterStart::Started);
    }
}

// A server that sends the control file at 2 bytes a second is given up once
// the download's time is over, without a retry, so the next check can run.
TEST_F(UpdateCheckTrickleTest, ATricklingServerIsGivenUpWithinTheDeadline)
{
    Serve(ControlFile());
    const auto deadline = 1500ms;
    const auto start = std::chrono::steady_clock::now();
    // The time per block is 1500 ms, and the check must finish within that plus 1.5 s of slack.
    EXPECT_FALSE(net::RunUpdateCheck(Tools(Account(), deadline), m_places, kOwnVersion));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, deadline + 1500ms);
    // A single RETR: the slow download is not retried.
    EXPECT_EQ(m_server.Count("RETR"), 1) << m_server.LogText();
    EXPECT_FALSE(std::filesystem::exists(m_places.controlFile));
    EXPECT_EQ(Leftovers(m_local.Path()), std::vector<std::string>{});
}

namespace {

// The recording program stands in for the updater: it writes its arguments
// to "argv.out" in its working folder. The stored control file vouches for
// it and offers a newer program, signed with the update key.
class StartUpdaterTest : public testing::Test {
protected:
    StartUpdaterTest()
    {
        m_places = {m_data / "BVDlt.ini", m_data / "BVKStart", m_data.Path()};
        std::filesystem::copy_file(BRENVIK_FIXTURE_UNVERSIONED, m_places.updater);
        const std::string bytes = ReadAll(m_places.updater);
        Store("[Settings]\nSize=" + std::to_string(bytes.size()) + "\nCRC=" + *net::FileSha256Hex(m_places.updater) +
              "\n[APP]\nVersion=1.0.10.0\n");
    }
    void Store(const std::string& control, const testing_support::UpdateSigningKey* key = nullptr) const
    {
        std::ofstream(m_places.controlFile, std::ios::binary) << control;
        // The signature sits at the control file's path plus ".sig"; a null key means m_key signs.
        std::ofstream(m_places.controlFile + ".sig", std::ios::binary) << (key ? *key : m_key).Sign(control);
    }
    net::UpdaterStart Start(const std::string& program) const
    {
        // Port 21 and empty credentials: StartUpdater succeeds with this account, so starting
        // relies only on the stored files and the public key.
        const net::UpdateAccount account{"127.0.0.1", 21, "", "", "", m_key.PublicKeyBase64()};
        return net::StartUpdater(CUpdateTools(account, m_data / "profile.ini"), m_places, kOwnVersion, program);
    }
    std::string WaitForArguments() const
    {
        // Waits at most 250 × 20 ms = 5 s for the file to appear.
        for (int i = 0; i < 250 && !std::filesystem::exists(m_data / "argv.out"); ++i)
            std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(50ms); // the child closes the file
        return ReadAll(m_data / "argv.out");
    }

    TempFolder m_data;
    testing_support::UpdateSigningKey m_key;
    net::UpdatePlaces m_places;
};

} // namespace

TEST_F(StartUpdaterTest, StartsTheVerifiedUpdaterWithTheProgramPath)
{
    const std::string program = "/opt/Brenvik CAD/BrenvikCAD";
    EXPECT_EQ(Start(program), net::UpdaterStart::Started);
    // The path arrives whole, space included, and is ended by a NUL byte.
    EXPECT_EQ(WaitForArguments(), program + std::string(1, '\0'));
}

// Right before it runs, the updater is checked again against the stored
// control file, and that file against its signature and the running
// program's version.
TEST_F(StartUpdaterTest, RefusesWhatTheStoredControlFileNoLongerVouchesFor)
{
    const std::string control = ReadAll(m_places.controlFile);
    const testing_support::UpdateSigningKey otherKey;
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"updater changed on disk", [&] { std::ofstream(m_places.updater, std::ios::binary | std::ios::app) << '\0'; }},
        {"control file changed on disk",
         [&] { std::ofstream(m_places.controlFile, std::ios::binary | std::ios::app) << "\n"; }},
        {"no signature", [&] { std::filesystem::remove(m_places.controlFile + ".sig"); }},
        {"signed with another key", [&] { Store(control, &otherKey); }},
        {"offers the running version", [&] { Store(control.substr(0, control.find("1.0.10.0")) + kOwnVersion); }},
        {"offers an older version", [&] { Store(control.substr(0, control.find("1.0.10.0")) + "0.9.0.0"); }},
    };
    const std::string updater = ReadAll(m_places.updater);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the original updater and a validly signed control file before each change.
        std::ofstream(m_places.updater, std::ios::binary) << updater;
        Store(control);
        c.change();
        EXPECT_EQ(Start("/bin/BrenvikCAD"), net::UpdaterStart::Refused);
    }
    // Gives any wrongly started program 100 ms to leave argv.out, then checks that none did.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(std::filesystem::exists(m_data / "argv.out"));
}
