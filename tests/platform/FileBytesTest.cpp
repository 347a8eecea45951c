// Whole-file reads: only regular files, never one too large to hold.

#include "platform/FileBytes.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::TempFolder;

namespace {

TEST(FileBytes, AFileBeyondTheLimitIsRefusedWithoutReadingIt)
{
    TempFolder folder;
    // 4 GiB of zeros, sparse: nothing on disk, but a read would take them all.
    const std::string path = folder / "zeros.bv2";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{4} << 30), 0);
    close(fd);

    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> bytes;
    int error = 0;
    EXPECT_FALSE(platform::ReadFileBytes(path, bytes, &error));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(error, EFBIG);
    EXPECT_TRUE(bytes.empty());
}

TEST(FileBytes, WhatIsNoRegularFileIsRefusedWithItsReason)
{
    TempFolder folder;
    const std::string fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // opening it must not wait for a writer
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder / "missing.bv2", ENOENT},
        {folder.Path(), EISDIR},
        {fifo, EINVAL},
    };
    for (const auto& c : cases) {
        std::string bytes = "stale";
        int error = 0;
        EXPECT_FALSE(platform::ReadFileBytes(c.path, bytes, &error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_TRUE(bytes.empty()) << c.path;
    }
}

// The kernel's files report a size of 0 (/proc) or of a page (/sys) whatever
// they hold; the bytes are what a stream reads to the end.
TEST(FileBytes, KernelFilesAreReadToTheirEnd)
{
    for (const char* path : {"/proc/version", "/proc/self/cmdline", "/sys/devices/system/cpu/possible"}) {
        if (!std::filesystem::exists(path))
            continue;
        std::ifstream in(path, std::ios::binary);
        const std::string streamed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(streamed.empty()) << path;
        std::string bytes;
        EXPECT_TRUE(platform::ReadFileBytes(path, bytes)) << path;
        EXPECT_EQ(bytes, streamed) << path;
    }

    std::string meminfo;
    ASSERT_TRUE(platform::ReadFileBytes("/proc/meminfo", meminfo));
    EXPECT_TRUE(meminfo.starts_with("MemTotal:")) << meminfo.substr(0, 40);
    EXPECT_TRUE(meminfo.ends_with("\n"));
}

TEST(FileBytes, AFileLargerThanItsFirstReadIsReadWhole)
{
    TempFolder folder;
    // More than one read's worth, and an odd size.
    std::string written(200 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<char>(i * 131 % 251);
    const std::string path = folder / "big.bin";
    std::ofstream(path, std::ios::binary) << written;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadFileBytes(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), written);

    const std::string empty = folder / "empty.bin";
    std::ofstream{empty};
    ASSERT_TRUE(platform::ReadFileBytes(empty, bytes));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
