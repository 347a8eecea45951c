// The two processes of a restart, for the restart lock tests. The test
// points XDG_RUNTIME_DIR at a temporary folder and names the files below.
//
//   hold <file>            takes the lock and starts this program with
//                          "--Restart" (LaunchRestart); writes "1" or "0" to
//                          <file>.launched, waits BRENVIK_TEST_HOLD_MS, then
//                          writes <file>.ended and exits
//   second <file>          LaunchRestart while another process holds the
//                          lock; writes "<result> <ended>" to <file>.second,
//                          where <ended> tells whether the holder had ended
//                          when the call returned
//   --Restart              (started by LaunchRestart) reports whether it
//                          holds a copy of the lock, waits for the lock, and
//                          writes "<copy> <ended>" to $BRENVIK_TEST_CHILD

#include "app/RestartLock.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path + ".tmp") << text;
    fs::rename(path + ".tmp", path);
}

std::string Self() { return fs::read_symlink("/proc/self/exe").string(); }

// Whether one of our descriptors refers to the restart lock file.
bool HoldsLockCopy()
{
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec).filename() == "restart.lock")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--Restart") {
        const char* child = std::getenv("BRENVIK_TEST_CHILD");
        const char* ended = std::getenv("BRENVIK_TEST_ENDED");
        if (!child || !ended)
            return 2;
        const bool copy = HoldsLockCopy();
        WaitForPreviousInstance();
        Write(child, std::string(copy ? "1" : "0") + " " + (fs::exists(ended) ? "1" : "0"));
        return 0;
    }
    if (argc < 3)
        return 2;
    const std::string file = argv[2];
    if (mode == "hold") {
        // The child learns from its environment where to report.
        ::setenv("BRENVIK_TEST_CHILD", (file + ".child").c_str(), 1);
        ::setenv("BRENVIK_TEST_ENDED", (file + ".ended").c_str(), 1);
        const bool launched = LaunchRestart(Self());
        Write(file + ".launched", launched ? "1" : "0");
        const char* hold = std::getenv("BRENVIK_TEST_HOLD_MS");
        std::this_thread::sleep_for(std::chrono::milliseconds(hold ? std::atoi(hold) : 0));
        Write(file + ".ended", "1");
        return 0;
    }
    if (mode == "second") {
        ::setenv("BRENVIK_TEST_CHILD", (file + ".second-child").c_str(), 1);
        ::setenv("BRENVIK_TEST_ENDED", (file + ".ended").c_str(), 1);
        const bool launched = LaunchRestart(Self());
        Write(file + ".second", std::string(launched ? "1" : "0") + " " + (fs::exists(file + ".ended") ? "1" : "0"));
        return 0;
    }
    return 2;
}
