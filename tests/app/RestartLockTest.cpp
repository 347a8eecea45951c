// The restart hand-over with real processes (tests/app/helpers).

#include "app/RestartLock.h"

#include "TempFolder.h"
#include "platform/CSubProcess.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::TempFolder;

namespace {

// Polls every 20 ms until the file can be read and returns whatever it holds, even nothing.
// "(missing)" after the limit makes a failed comparison show the timeout.
std::string WaitForFile(const std::string& path, std::chrono::milliseconds limit = 10s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    std::string text;
    while (std::chrono::steady_clock::now() < end) {
        if (platform::ReadFileBytes(path, text))
            return text;
        std::this_thread::sleep_for(20ms);
    }
    return "(missing)";
}

class RestartLockTest : public ::testing::Test {
protected:
    RestartLockTest()
    {
        // XDG_RUNTIME_DIR is pointed at an empty folder of this test, and BRENVIK_TEST_HOLD_MS is
        // set before any helper starts, so each helper inherits both. Only the hold time is unset
        // again.
        fs::create_directory(m_folder / "run");
        ::setenv("XDG_RUNTIME_DIR", (m_folder / "run").c_str(), 1);
        ::setenv("BRENVIK_TEST_HOLD_MS", "700", 1);
    }
    ~RestartLockTest() override { ::unsetenv("BRENVIK_TEST_HOLD_MS"); }

    bool Start(CSubProcess& process, const char* mode)
    {
        return process.Start(BRENVIK_RESTART_LOCK_HELPER, {mode, m_file}, m_folder.Path());
    }

    TempFolder m_folder;
    // Declared after m_folder, so the folder is constructed before its path is taken. The helpers
    // write their results to this path plus a suffix.
    std::string m_file = m_folder / "r";
};

TEST_F(RestartLockTest, TheNewInstanceStartsOnlyAfterTheOldOneEnded)
{
    CSubProcess holder;
    ASSERT_TRUE(Start(holder, "hold"));
    EXPECT_EQ(WaitForFile(m_file + ".launched"), "1");
    // The child holds no copy of the lock, waited for the holder's end, and
    // could take the lock afterwards.
    EXPECT_EQ(WaitForFile(m_file + ".child"), "0 1");
}

TEST_F(RestartLockTest, ASecondRestartWaitsAndStartsNothing)
{
    CSubProcess holder;
    ASSERT_TRUE(Start(holder, "hold"));
    ASSERT_EQ(WaitForFile(m_file + ".launched"), "1");
    CSubProcess second;
    ASSERT_TRUE(Start(second, "second"));
    // It returned false, and only after the holder had ended.
    EXPECT_EQ(WaitForFile(m_file + ".second"), "0 1");
    EXPECT_EQ(WaitForFile(m_file + ".child"), "0 1");
    // Gives a child that the second instance might still start time to write its file before its
    // absence is checked.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(fs::exists(m_file + ".second-child"));
}

TEST_F(RestartLockTest, NobodyToWaitFor)
{
    const auto start = std::chrono::steady_clock::now();
    // With no helper holding anything in the fresh runtime folder, the call must return within 1
    // s.
    WaitForPreviousInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

} // namespace
