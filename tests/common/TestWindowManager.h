#pragma once
// A window manager on the test display while it lives, for the tests that
// need the keyboard focus: without one no X window gets it, and what a test
// types into a dialog goes nowhere. (The other tests run without one: a
// manager maps, places and decorates windows a moment after they are shown,
// which tests of sizes, pixels and pointer positions would have to wait
// for.) Openbox is started on the test's display, whichever that is: where a
// manager already runs, openbox refuses to start beside it and ends at
// once, and that one stays. Openbox runs its start-up command once it
// manages the screen; the constructor waits for that, the destructor ends
// openbox.

#include "platform/CSubProcess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace testing_support {

class TestWindowManager {
public:
    TestWindowManager()
    {
        namespace fs = std::filesystem;
        const fs::path managing = fs::temp_directory_path() / ("brenvik-wm-" + std::to_string(::getpid()));
        std::error_code ignored;
        fs::remove(managing, ignored);
        if (!m_openbox.Start("openbox", {"--sm-disable", "--startup", "touch " + managing.string()}, "")) {
            std::fprintf(stderr, "openbox could not start: tests that type into windows will fail\n");
            return;
        }
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_openbox.IsRunning() && !fs::exists(managing) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fs::remove(managing, ignored);
    }
    ~TestWindowManager() { m_openbox.Terminate(); }
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

private:
    CSubProcess m_openbox;
};

} // namespace testing_support
