// Saves replace a file whole or not at all.

#include "platform/SafeFileWriter.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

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

// Lowers the file size limit for the current process, so a write fails the
// way a full disk makes it fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int);
};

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

TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileByteIdentical)
{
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
