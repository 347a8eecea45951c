#pragma once
// Runs the openssl command-line tool in a folder and waits for it, as an
// update server's operator or a test server's set-up would.

#include "platform/CSubProcess.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// True when openssl ran and exited with 0.
inline bool RunOpenssl(const std::vector<std::string>& arguments, const std::string& folder)
{
    CSubProcess openssl;
    if (!openssl.Start("/usr/bin/openssl", arguments, folder))
        return false;
    while (openssl.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return openssl.GetExitCode() == 0;
}

} // namespace testing_support
