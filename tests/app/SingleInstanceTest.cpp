// The instance lock and the request to the running instance, with real
// processes (tests/app/helpers/InstanceHelper.cpp).

#include "app/InstanceChannel.h"
#include "app/RuntimeLock.h"

#include "TempFolder.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::TempFolder;
using Clock = std::chrono::steady_clock;

namespace {

std::string WaitForFile(const std::string& path, std::chrono::milliseconds limit = 10s)
{
    const auto end = Clock::now() + limit;
    std::string text;
    while (Clock::now() < end) {
        // An empty file counts as not yet written, so a file read between its creation and its
        // first write is polled again.
        if (platform::ReadFileBytes(path, text) && !text.empty())
            return text;
        std::this_thread::sleep_for(20ms);
    }
    return "(missing)";
}

// kill() returns before the stop takes hold; the process's state says when.
bool WaitUntilStopped(pid_t pid)
{
    const auto end = Clock::now() + 5s;
    while (Clock::now() < end) {
        // /proc files tell no size: read as a stream.
        std::string stat;
        std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
        // The command name in parentheses may itself hold ") ", so the last occurrence is
        // searched; the state letter follows it, and "T" means stopped. A vanished process yields
        // an empty line, and polling goes on until 5 s.
        const std::size_t state = stat.rfind(") ");
        if (state != std::string::npos && stat.compare(state + 2, 1, "T") == 0)
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest()
    {
        fs::create_directory(m_folder / "run");
        ::setenv("XDG_RUNTIME_DIR", (m_folder / "run").c_str(), 1);
    }
    ~SingleInstanceTest() override
    {
        // Kills and reaps a helper that the test left running. A test that ends the helper itself
        // sets m_helper to -1 first.
        if (m_helper > 0) {
            ::kill(m_helper, SIGKILL);
            ::waitpid(m_helper, nullptr, 0);
        }
    }

    // Starts the running instance and waits until it listens.
    void StartRunningInstance()
    {
        const std::string helper = BRENVIK_INSTANCE_HELPER;
        char* arguments[] = {const_cast<char*>(helper.c_str()), const_cast<char*>("serve"),
                             const_cast<char*>(m_file.c_str()), nullptr};
        // Passing environ hands the helper the XDG_RUNTIME_DIR set in the constructor, so the
        // helper sees the same runtime folder setting as the test.
        ASSERT_EQ(::posix_spawn(&m_helper, helper.c_str(), nullptr, nullptr, arguments, environ), 0);
        ASSERT_EQ(WaitForFile(m_file + ".ready"), "ready");
    }

    std::string SocketPath() const { return platform::GetUserRuntimePath("BrenvikCAD") + "/instance.sock"; }

    TempFolder m_folder;
    std::string m_file = m_folder / "i";
    pid_t m_helper = -1;
};

TEST_F(SingleInstanceTest, ALockFileLeftBehindNeverBlocks)
{
    // What a crashed instance or a stranger may have left: a live foreign
    // process's id (1 always runs), garbage, nothing.
    const std::string contents[] = {"1\n", std::string("\xff\x00garbage\n", 10), ""};
    // The explicit length of 10 keeps the bytes after the zero byte: 0xff, 0x00, the 7 letters and
    // the line break.
    for (const std::string& content : contents) {
        std::ofstream(platform::GetUserRuntimePath("BrenvikCAD") + "/instance.lock", std::ios::binary) << content;
        RuntimeLock lock("instance.lock");
        EXPECT_EQ(lock.TryLock(), RuntimeLock::Attempt::Taken) << content;
    }
}

TEST_F(SingleInstanceTest, TheLockIsHeldWhileItsProcessLivesAndFreedWhenItDies)
{
    StartRunningInstance();
    EXPECT_EQ(RuntimeLock("instance.lock").TryLock(), RuntimeLock::Attempt::HeldElsewhere);
    ::kill(m_helper, SIGKILL);
    ::waitpid(m_helper, nullptr, 0);
    // Reset so that the destructor does not kill an id that has already been reaped.
    m_helper = -1;
    EXPECT_EQ(RuntimeLock("instance.lock").TryLock(), RuntimeLock::Attempt::Taken);
}

TEST_F(SingleInstanceTest, TheRunningInstanceGetsThePathAsItsBytes)
{
    StartRunningInstance();
    // UTF-8, a byte that is no UTF-8, a blank and a line break: passed as they are.
    const std::string path = "/home/u/Pl\xc3\xa4ne/\xe5\x9b\xb3 \xff\nx.bv2";
    EXPECT_TRUE(SendToRunningInstance(SocketPath(), path, 5s));
    EXPECT_EQ(WaitForFile(m_file + ".request"), path);
}

TEST_F(SingleInstanceTest, AStoppedInstanceIsGivenUpOnAfterTheTimeLimit)
{
    StartRunningInstance();
    ::kill(m_helper, SIGSTOP);
    // The timing starts only once the helper has really stopped, so no answer can slip into the
    // gap.
    ASSERT_TRUE(WaitUntilStopped(m_helper));
    const auto start = Clock::now();
    EXPECT_FALSE(SendToRunningInstance(SocketPath(), "/x.bv2", 1s));
    const auto took = Clock::now() - start;
    // At least 900 ms shows that the send waited out most of its 1 s limit; under 3 s shows that
    // it then gave up.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3s);
    ::kill(m_helper, SIGCONT);
}

TEST_F(SingleInstanceTest, NobodyListeningIsGivenUpOnAfterTheTimeLimit)
{
    const auto start = Clock::now();
    // No helper runs, so nothing listens on the socket path. The empty path is sent, and false
    // must come well within 2 s.
    EXPECT_FALSE(SendToRunningInstance(SocketPath(), "", 500ms));
    EXPECT_LT(Clock::now() - start, 2s);
}

} // namespace
