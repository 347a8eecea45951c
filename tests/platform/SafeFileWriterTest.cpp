// Saves replace a file whole or not at all.

#include "platform/SafeFileWriter.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::IsWriteProtected;
using platform::SafeFileWriter;
using platform::WriteFileSafely;
using testing_support::TempFolder;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Permissions(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

// Lowers the file size limit for the current process and leaves the
// signal the kernel sends past it as it is: its default ends the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

struct stat Status(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The user "nobody": another user than the one running the tests.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as the user nobody and gives its exit code.
// Only the superuser can become another user.
int AsAnotherUser(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(255);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The errno of a whole-file save, 0 when it worked.
int SaveError(const std::string& path, const std::string& bytes)
{
    int error = 0;
    WriteFileSafely(path, bytes, 0666, &error);
    return error;
}

} // namespace

TEST(SafeFileWriter, WritesANewFileAndLeavesNothingElse)
{
    TempFolder folder;
    const std::string path = folder / "new.ini";
    SafeFileWriter writer(path);
    EXPECT_TRUE(writer.Write("[Options]\n"));
    EXPECT_TRUE(writer.Write(std::string("a=\xFC\0b\n", 7)));
    EXPECT_TRUE(writer.Commit());
    EXPECT_EQ(ReadAll(path), std::string("[Options]\na=\xFC\0b\n", 17));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"new.ini"});
}

TEST(SafeFileWriter, ReplacesAnExistingFileWhole)
{
    TempFolder folder;
    const std::string path = folder / "a.txt";
    ASSERT_TRUE(WriteFileSafely(path, "a much longer old content"));
    ASSERT_TRUE(WriteFileSafely(path, "new"));
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"a.txt"});
}

// A write past the file size limit is a failed save (as a full disk is),
// never the end of the program.
TEST(SafeFileWriter, AWritePastTheFileSizeLimitFailsAndLeavesTheOldFileByteIdentical)
{
    // As the program starts: the default disposition ends the process.
    std::signal(SIGXFSZ, SIG_DFL);
    TempFolder folder;
    const std::string path = folder / "keep.ini";
    const std::string old = "[Options]\r\nPaletteText=1\r\n";
    ASSERT_TRUE(WriteFileSafely(path, old));

    int error = 0;
    {
        FileSizeLimit limit(10);
        EXPECT_FALSE(WriteFileSafely(path, std::string(100, 'x'), 0666, &error));
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"keep.ini"});
}

TEST(SafeFileWriter, UncommittedWriterChangesNothing)
{
    TempFolder folder;
    const std::string path = folder / "a.txt";
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    {
        SafeFileWriter writer(path);
        writer.Write("half a fi");
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"a.txt"});
}

TEST(SafeFileWriter, AMissingFolderIsAFailureNotACreation)
{
    TempFolder folder;
    SafeFileWriter writer(folder / "missing/a.txt");
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(writer.Error(), ENOENT);
    EXPECT_FALSE(writer.Write("x"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(SafeFileWriter, PermissionsAreKeptAndNarrowedNeverWidened)
{
    TempFolder folder;
    const std::string secret = folder / "mail.ini";
    ASSERT_TRUE(WriteFileSafely(secret, "a", 0600));
    EXPECT_EQ(Permissions(secret), 0600u);
    ASSERT_TRUE(WriteFileSafely(secret, "b")); // default mode keeps 0600
    EXPECT_EQ(Permissions(secret), 0600u);

    const std::string shared = folder / "shared.ini";
    ASSERT_TRUE(WriteFileSafely(shared, "a"));
    ASSERT_EQ(chmod(shared.c_str(), 0644), 0);
    ASSERT_TRUE(WriteFileSafely(shared, "b", 0600)); // a secret now: narrowed
    EXPECT_EQ(Permissions(shared), 0600u);
}

TEST(SafeFileWriter, SavingThroughALinkReplacesTheFileItPointsTo)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_directory(folder / "work");
    const std::string real = folder / "real/plan.bv2";
    ASSERT_TRUE(WriteFileSafely(real, "old"));
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    const struct {
        std::string link, target;
    } links[] = {
        {folder / "work/plan.bv2", "../real/plan.bv2"},
        {folder / "work/absolute.bv2", real},
        {folder / "work/chain.bv2", "plan.bv2"}, // a link to a link
    };
    for (const auto& link : links)
        std::filesystem::create_symlink(link.target, link.link);
    const std::vector<std::string> workNames = Names(folder / "work");

    for (const auto& link : links) {
        ASSERT_TRUE(WriteFileSafely(link.link, "new through " + link.link)) << link.link;
        EXPECT_EQ(ReadAll(real), "new through " + link.link);
        EXPECT_EQ(std::filesystem::read_symlink(link.link).string(), link.target);
        EXPECT_EQ(Permissions(real), 0640u);
    }
    EXPECT_EQ(Names(folder / "work"), workNames);
    EXPECT_EQ(Names(folder / "real"), std::vector<std::string>{"plan.bv2"});

    // A link that leads round in a circle is a failure, not a file.
    const std::string loop = folder / "work/loop.bv2";
    std::filesystem::create_symlink("loop.bv2", loop);
    EXPECT_EQ(SaveError(loop, "x"), ELOOP);
    EXPECT_TRUE(S_ISLNK(Status(loop).st_mode));
}

// As the superuser, which passes every access check, the mode decides.
TEST(SafeFileWriter, AWriteProtectedFileIsNeverReplaced)
{
    TempFolder folder;
    const std::string locked = folder / "locked.bv2";
    ASSERT_TRUE(WriteFileSafely(locked, "keep me"));
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    const std::string open = folder / "open.bv2";
    ASSERT_TRUE(WriteFileSafely(open, "old"));

    EXPECT_TRUE(IsWriteProtected(locked));
    EXPECT_FALSE(IsWriteProtected(open));
    EXPECT_FALSE(IsWriteProtected(folder / "missing.bv2"));

    SafeFileWriter writer(locked);
    EXPECT_EQ(writer.Error(), EACCES);
    EXPECT_TRUE(writer.ReplacesFile());
    EXPECT_FALSE(writer.Write("new") || writer.Commit());
    EXPECT_EQ(ReadAll(locked), "keep me");
    EXPECT_EQ(Permissions(locked), 0444u);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"locked.bv2", "open.bv2"}));
}

// Another user, in a folder anyone may write: the kernel's own access check
// applies, and a file of the superuser is never taken over, not even one
// the mode lets everybody write.
TEST(SafeFileWriter, AnotherUsersFileIsNotTakenOver)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can test as another user";
    TempFolder folder;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const struct {
        std::string name;
        mode_t mode;
        int error;
    } cases[] = {
        {"readable.bv2", 0644, EACCES},
        {"writable.bv2", 0666, EPERM},
    };
    for (const auto& c : cases) {
        const std::string path = folder / c.name;
        ASSERT_TRUE(WriteFileSafely(path, "root's"));
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(AsAnotherUser([&] { return SaveError(path, "taken"); }), c.error) << c.name;
        EXPECT_EQ(ReadAll(path), "root's") << c.name;
        EXPECT_EQ(Status(path).st_uid, 0u) << c.name;
        EXPECT_EQ(Permissions(path), c.mode) << c.name;
    }
    // The other user's own file in the same folder saves, and the superuser
    // replacing it keeps its owner and mode.
    const std::string theirs = folder / "theirs.bv2";
    ASSERT_EQ(AsAnotherUser([&] { return SaveError(theirs, "nobody's"); }), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileSafely(theirs, "edited by root"));
    EXPECT_EQ(ReadAll(theirs), "edited by root");
    EXPECT_EQ(Status(theirs).st_uid, kNobody);
    EXPECT_EQ(Permissions(theirs), 0640u);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"readable.bv2", "theirs.bv2", "writable.bv2"}));
}

// The temporary name does not grow with the target's, so the longest name
// a folder can hold is saved as well as opened.
TEST(SafeFileWriter, TheLongestFileNameSaves)
{
    TempFolder folder;
    const std::string name = std::string(250, 'p') + ".bv2";
    const std::string path = folder / name;
    ASSERT_TRUE(WriteFileSafely(path, "first"));
    ASSERT_TRUE(WriteFileSafely(path, "second"));
    EXPECT_EQ(ReadAll(path), "second");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{name});
}

TEST(SafeFileWriter, ASaveRemovesTheTempFilesOfProcessesThatAreGone)
{
    TempFolder folder;
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string goneId = std::to_string(gone);
    const std::vector<std::string> stale = {".brenvikcad-" + goneId + "-0.tmp", ".brenvikcad-" + goneId + "-17.tmp"};
    // A live process may be saving; the rest is not ours.
    std::vector<std::string> kept = {".brenvikcad-" + std::to_string(getppid()) + "-0.tmp",
                                     ".brenvikcad-" + goneId + "-0.tmp.bak",
                                     ".brenvikcad--0.tmp",
                                     ".plan.bv2." + goneId + ".0.tmp",
                                     "plan.bv2"};
    for (const std::string& name : stale)
        std::ofstream(folder / name) << "half a drawing";
    for (const std::string& name : kept)
        std::ofstream(folder / name) << "someone's";

    ASSERT_TRUE(WriteFileSafely(folder / "plan.bv2", "saved"));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder.Path()), kept);
}
