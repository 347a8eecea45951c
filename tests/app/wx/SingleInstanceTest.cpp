// A second start of the real program while this test process is the running
// instance: the program ends with 0 and this process is asked once to come
// to the front and open the drawing the second start was given (its path
// made absolute where the second start ran).

#include "app/SingleInstance.h"

#include "TemporaryHome.h"
#include "platform/CSubProcess.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

using testing_support::TemporaryHome;

namespace {

// Keeps the event loop running until `done` or the time is up.
template <typename Done>
bool PumpUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest()
    {
        std::filesystem::create_directory(m_home.Path() + "/run");
        ::setenv("XDG_RUNTIME_DIR", (m_home.Path() + "/run").c_str(), 1);
    }
    ~SingleInstanceTest() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    TemporaryHome m_home;
};

TEST_F(SingleInstanceTest, ASecondStartHandsOverItsDrawingAndEnds)
{
    std::vector<std::string> requests;
    SingleInstance running([&](const std::string& path) { requests.push_back(path); });
    ASSERT_FALSE(running.IsAnotherRunning());

    CSubProcess second;
    ASSERT_TRUE(second.Start(BRENVIK_PROGRAM_FILE, {"plan.bv2"}, m_home.Path()));
    ASSERT_TRUE(PumpUntil([&] { return !second.IsRunning(); }));
    EXPECT_EQ(second.GetExitCode(), 0u);
    ASSERT_TRUE(PumpUntil([&] { return !requests.empty(); }));
    PumpUntil([] { return false; }, std::chrono::seconds(0));
    EXPECT_EQ(requests, std::vector<std::string>{m_home.Path() + "/plan.bv2"});
}

} // namespace
