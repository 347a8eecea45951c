// Whole-file reads: only regular files, never one too large to hold.

#include "platform/FileBytes.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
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

} // namespace
