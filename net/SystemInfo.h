#pragma once
// The lines of system information a support mail ends with: the operating
// system (kernel release numbers, machine, distribution), the memory load
// and sizes, and the free and total space of the current folder's disk.

#include <cstdint>
#include <optional>
#include <string>

struct SystemFacts {
    unsigned major = 0, minor = 0, patch = 0;  // kernel release
    std::string machine;
    std::string distribution;  // os-release PRETTY_NAME
    uint64_t memoryTotal = 0;  // bytes
    uint64_t memoryAvailable = 0;
    std::optional<uint64_t> diskFree, diskTotal;  // bytes; none when the query failed

    static SystemFacts Read();
};

// "\r\n\r\nOS: ...\r\nMem: ...\r\nHDD: ...\r\n"; the HDD line is left out
// when the disk could not be asked.
std::string SystemInfoLines(const SystemFacts& facts);
