#pragma once
// The clipboard as another program sees it: xclip reads it in a second
// process. On X11 the program that copied serves the clipboard itself, so
// this process keeps answering (its event loop runs) while xclip reads.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

namespace testing_support {

// What `xclip -selection clipboard -t <target> -o` prints; "TARGETS" lists
// the types on offer.
inline std::string ReadClipboard(const std::string& target)
{
    std::string output;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        const std::string command = "xclip -selection clipboard -t '" + target + "' -o 2>/dev/null";
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[65536];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                output.append(buffer, n);
            ::pclose(pipe);
        }
        done = true;
    });
    while (!done) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    reader.join();
    return output;
}

// The width and height of a PNG file's header; (0, 0) for no PNG.
inline std::pair<uint32_t, uint32_t> PngSize(const std::string& png)
{
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto word = [&png](std::size_t at) {
        uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

} // namespace testing_support
