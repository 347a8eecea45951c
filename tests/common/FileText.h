#pragma once
// A whole file as a string of its bytes, for comparing what a test wrote.

#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// Empty (and a test failure) when the file cannot be read.
inline std::string FileText(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(platform::ReadFileBytes(path, bytes)) << path;
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testing_support
