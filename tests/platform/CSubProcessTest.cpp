/*
 * Runs CSubProcess against real children: a recording fixture that writes its arguments into
 * argv.out in its working folder, /bin/sh and /bin/sleep. The tests check that arguments pass
 * unsplit, that relative and PATH lookup work, and that the exit code is kept after the child ends
 * and cleared by CloseHandles. They also check that Terminate escalates from SIGTERM to SIGKILL,
 * and that destroying the object leaves its child running and later reaped. The child's id is
 * found through /proc, because the class does not give it out.
 */
#include "platform/CSubProcess.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <unistd.h>
#include <thread>

using namespace std::chrono_literals;
using testing_support::TempFolder;

namespace {

// The arguments the recording fixture wrote (NUL-terminated each).
std::vector<std::string> RecordedArguments(const std::string& file)
{
    // Binary mode keeps the NUL separators and the high byte of the last argument unchanged.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> out;
    // Every argument, the empty one too, ends in a NUL, so after the last one start equals
    // bytes.size().
    for (std::size_t start = 0; start < bytes.size();) {
        const auto end = bytes.find('\0', start);
        out.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The process id of our one child process (the class does not expose it),
// 0 when there is not exactly one.
pid_t OnlyChildProcess()
{
    std::vector<pid_t> found;
    // Every process's stat file is read; entries that are not processes, or that vanish, fail
    // getline and are skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!std::getline(in, line))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and ')'.
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        // After the last ')' the fields are the state and then the parent's id.
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        // std::stoi reads the leading pid and stops at the first blank.
        if (parent == ::getpid())
            found.push_back(std::stoi(line));
    }
    // With several children the result is 0, so the caller's ASSERT_GT fails instead of watching
    // the wrong process.
    return found.size() == 1 ? found.front() : 0;
}

bool WaitForFile(const std::string& path)
{
    // Up to 500 polls of 10 ms, about five seconds.
    for (int i = 0; i < 500; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(CSubProcess, ArgumentsArriveUnsplitInTheWorkingFolder)
{
    TempFolder folder;
    // Blanks, quotes, an empty string, shell metacharacters and a high byte before a backslash:
    // any shell splitting or expansion would change the count, or create "x" through ">x".
    const std::vector<std::string> arguments = {"two words", "\"quoted\" 'single'", "", "$HOME;*|>x", "\xE4\\"};
    CSubProcess process;
    ASSERT_TRUE(process.RunAndWait(BRENVIK_FIXTURE_VERSIONED, arguments, folder.Path()));
    EXPECT_FALSE(process.IsRunning());
    // The fixture is expected to exit with its argument count, 5 here.
    EXPECT_EQ(process.GetExitCode(), arguments.size());
    EXPECT_EQ(RecordedArguments(folder / "argv.out"), arguments);
    EXPECT_TRUE(process.IsStarted());
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST(CSubProcess, RelativeProgramPathIsTakenFromTheCurrentFolder)
{
    TempFolder folder;
    const std::filesystem::path program = BRENVIK_FIXTURE_VERSIONED;
    const auto previous = std::filesystem::current_path();
    // The current folder is changed so that "./name" resolves only against it. It is restored
    // before the assertion, which would return early.
    std::filesystem::current_path(program.parent_path());
    CSubProcess process;
    const bool ran = process.RunAndWait("./" + program.filename().string(), {"a"}, folder.Path());
    std::filesystem::current_path(previous);
    ASSERT_TRUE(ran);
    EXPECT_EQ(RecordedArguments(folder / "argv.out"), std::vector<std::string>{"a"});
}

TEST(CSubProcess, ExitCodeIsReadWhenTheChildEnds)
{
    CSubProcess process;
    // Before any start the exit code reads 0.
    EXPECT_EQ(process.GetExitCode(), 0u);
    ASSERT_TRUE(process.Start("/bin/sh", {"-c", "exit 7"}, ""));
    while (process.IsRunning())
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(process.GetExitCode(), 7u);
    EXPECT_FALSE(process.IsRunning()); // asking again keeps the code
    EXPECT_EQ(process.GetExitCode(), 7u);
    process.CloseHandles();
    EXPECT_EQ(process.GetExitCode(), 0u);
}

TEST(CSubProcess, ProgramNameWithoutFolderIsSearchedOnPath)
{
    CSubProcess process;
    // "true" holds no slash, so it can only be found through PATH.
    ASSERT_TRUE(process.RunAndWait("true", {}, ""));
    EXPECT_EQ(process.GetExitCode(), 0u);
}

TEST(CSubProcess, StartFailsForAMissingProgramOrFolder)
{
    TempFolder folder;
    CSubProcess process;
    EXPECT_FALSE(process.Start(folder / "missing", {}, ""));
    EXPECT_FALSE(process.Start("brenvik-no-such-program", {}, ""));
    EXPECT_FALSE(process.Start("", {}, ""));
    // The program exists, but the missing working folder still makes RunAndWait fail.
    EXPECT_FALSE(process.RunAndWait(BRENVIK_FIXTURE_VERSIONED, {}, folder / "missing"));
    EXPECT_FALSE(process.IsStarted());
    EXPECT_FALSE(process.IsRunning());
}

TEST(CSubProcess, TerminateEndsAChildThatObeys)
{
    CSubProcess process;
    ASSERT_TRUE(process.Start("/bin/sleep", {"30"}, ""));
    EXPECT_TRUE(process.IsRunning());
    const auto begin = std::chrono::steady_clock::now();
    process.Terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 2s);
    EXPECT_FALSE(process.IsRunning());
    // A child ended by a signal reports 128 plus the signal number, here 143.
    EXPECT_EQ(process.GetExitCode(), 128u + SIGTERM);
}

TEST(CSubProcess, TerminateKillsAChildThatIgnoresTheRequest)
{
    TempFolder folder;
    CSubProcess process;
    // The shell ignores SIGTERM, says it is ready, and becomes a sleep that
    // keeps ignoring it.
    ASSERT_TRUE(process.Start("/bin/sh", {"-c", "trap '' TERM; : > ready; exec sleep 30"}, folder.Path()));
    // Waiting for "ready" makes sure the trap is set before Terminate; otherwise SIGTERM could end
    // the shell early.
    ASSERT_TRUE(WaitForFile(folder / "ready"));
    const auto begin = std::chrono::steady_clock::now();
    process.Terminate();
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_GE(took, 1400ms); // three polite requests first
    EXPECT_LT(took, 3s);
    EXPECT_FALSE(process.IsRunning());
    // 128 + SIGKILL gives 137.
    EXPECT_EQ(process.GetExitCode(), 128u + SIGKILL);
}

TEST(CSubProcess, LettingGoNeitherKillsNorLeavesAZombie)
{
    TempFolder folder;
    pid_t child = 0;
    {
        CSubProcess process;
        // Runs until "go" appears, then ends.
        ASSERT_TRUE(process.Start("/bin/sh", {"-c", "while [ ! -e go ]; do sleep 0.05; done"}, folder.Path()));
        ASSERT_TRUE(process.IsRunning());
        // Read while the object still exists and the child is surely running.
        child = OnlyChildProcess();
    }
    ASSERT_GT(child, 0);
    const std::string stat = "/proc/" + std::to_string(child) + "/stat";
    auto state = [&] {
        std::ifstream in(stat);
        std::string pid, name, st;
        in >> pid >> name >> st;
        return st;
    };
    EXPECT_NE(state(), "Z");
    EXPECT_NE(state(), ""); // still alive after the object is gone
    std::ofstream(folder / "go").close();
    bool gone = false;
    for (int i = 0; i < 300 && !gone; ++i) {
        // The stat file disappears only once the child is reaped; an unreaped child would linger
        // in state Z.
        gone = !std::filesystem::exists(stat);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone) << "the child ended but was not reaped, state " << state();
}

TEST(CSubProcess, StartFlagAndTimeout)
{
    CSubProcess process;
    EXPECT_FALSE(process.IsStarted());
    // Without a recorded start time, any timeout counts as passed.
    EXPECT_TRUE(process.HasTimedOut(1)); // no start time recorded yet
    process.SetStarted(true);
    EXPECT_TRUE(process.IsStarted());
    EXPECT_FALSE(process.HasTimedOut(1));
    EXPECT_FALSE(process.HasTimedOut(std::numeric_limits<int>::max()));
    // Right after SetStarted(true), a negative timeout already counts as passed.
    EXPECT_TRUE(process.HasTimedOut(-1));
    process.SetStarted(false);
    EXPECT_FALSE(process.IsStarted());
    // A process that never ran has no main window.
    EXPECT_EQ(process.FindMainWindow(), nullptr);
}

} // namespace
