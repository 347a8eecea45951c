// The support mail's system lines from the machine the test runs on.

#include "net/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The kilobytes /proc/meminfo gives for `key`, read with a plain stream.
uint64_t MeminfoKilobytes(const std::string& key)
{
    // Parses the file separately from SystemFacts, so the test compares two independent readings;
    // a missing key or unreadable file gives 0.
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(key)) {
            // After "MemTotal:" come spaces, a number and " kB"; the extraction skips the spaces
            // and stops at the unit.
            std::istringstream value(line.substr(key.size()));
            uint64_t kilobytes = 0;
            value >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

TEST(SystemInfo, MemoryFiguresComeFromTheRealProcMeminfo)
{
    const uint64_t totalKb = MeminfoKilobytes("MemTotal:");
    ASSERT_GT(totalKb, 0u) << "no MemTotal in /proc/meminfo";

    const SystemFacts facts = SystemFacts::Read();
    // memoryTotal is in bytes, so kilobytes are shifted left by 10: 16384 kB gives 16777216.
    EXPECT_EQ(facts.memoryTotal, totalKb << 10);
    EXPECT_GE(facts.memoryTotal, uint64_t{64} << 20) << "less than 64 MB";
    EXPECT_GT(facts.memoryAvailable, 0u);
    EXPECT_LE(facts.memoryAvailable, facts.memoryTotal);

    const std::string lines = SystemInfoLines(facts);
    EXPECT_EQ(lines.find("Mem: 0 %"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Mem: "), std::string::npos) << lines;
    // The line must show the total in MB, the kilobytes shifted right by 10: 16384 kB gives " -
    // 16 MB -  ".
    EXPECT_NE(lines.find(" -  " + std::to_string(totalKb >> 10) + " MB -  "), std::string::npos) << lines;
}

} // namespace
