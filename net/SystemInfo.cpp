/*
 * Reads kernel release, machine, distribution, memory and disk space into SystemFacts from uname,
 * /etc/os-release, /proc/meminfo and statvfs; SystemInfoLines then formats those facts as
 * CRLF-ended lines. A failed uname leaves zeros and an empty machine, and a failed statvfs leaves
 * the disk values unset, which drops the HDD line.
 */
#include "net/SystemInfo.h"

#include "platform/CodePage.h"
#include "platform/FileBytes.h"
#include "platform/NumberFormat.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// A file that cannot be read gives empty text, so a missing file looks the same as an empty one.
std::string FileText(const char* path)
{
    std::vector<uint8_t> bytes;
    return platform::ReadFileBytes(path, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// The value after "<key>" at the start of a line, up to the line end.
std::string_view LineValue(std::string_view text, std::string_view key)
{
    for (std::size_t at = 0; at < text.size();) {
        // On the last line without a newline, find gives npos and min clamps it to the text's
        // size, so end + 1 then ends the loop. With text A=1, newline, B=2 and key B=, the second
        // line yields 2.
        const auto end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(key))
            return line.substr(key.size());
        at = end + 1;
    }
    return {};
}

// Strips one surrounding pair of double quotes, and only when both ends carry one. A lone quote
// character stays.
std::string Unquoted(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

uint64_t Megabytes(uint64_t bytes)
{
    return bytes >> 20;
}

} // namespace

SystemFacts SystemFacts::Read()
{
    SystemFacts facts;
    utsname name{};
    if (::uname(&name) == 0) {
        // Fields that cannot be parsed keep 0: a release 5.15.0-generic gives 5, 15 and 0, and 6.1
        // leaves patch at 0.
        std::sscanf(name.release, "%u.%u.%u", &facts.major, &facts.minor, &facts.patch);
        facts.machine = name.machine;
    }
    // A program text, like the user's part of the body.
    facts.distribution = platform::Utf8ToCp1252(Unquoted(LineValue(FileText("/etc/os-release"), "PRETTY_NAME=")));
    const std::string meminfo = FileText("/proc/meminfo");
    // Kilobytes there.
    facts.memoryTotal = static_cast<uint64_t>(platform::ParseDouble(LineValue(meminfo, "MemTotal:"))) << 10;
    facts.memoryAvailable = static_cast<uint64_t>(platform::ParseDouble(LineValue(meminfo, "MemAvailable:"))) << 10;
    struct statvfs disk {};
    if (::statvfs(".", &disk) == 0) {
        facts.diskFree = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
        facts.diskTotal = static_cast<uint64_t>(disk.f_blocks) * disk.f_frsize;
    }
    return facts;
}

std::string SystemInfoLines(const SystemFacts& facts)
{
    // The clamp keeps the unsigned subtraction from wrapping. A total of 8000 with 2000 available
    // gives 100 - 25 = 75 %, and a zero total gives 0 instead of dividing by zero.
    const uint64_t available = std::min(facts.memoryAvailable, facts.memoryTotal);
    const unsigned load = facts.memoryTotal == 0 ? 0 : static_cast<unsigned>(100 - available * 100 / facts.memoryTotal);
    std::string lines = platform::FormatText("\r\n\r\nOS: %u - %u - %u - %s - %s\r\n", facts.major, facts.minor,
                                             facts.patch, facts.machine.c_str(), facts.distribution.c_str());
    lines += platform::FormatText("Mem: %u %% -  %llu MB -  %llu MB\r\n", load,
                                  static_cast<unsigned long long>(Megabytes(facts.memoryTotal)),
                                  static_cast<unsigned long long>(Megabytes(facts.memoryAvailable)));
    if (facts.diskFree && facts.diskTotal)
        lines += platform::FormatText("HDD: %llu MB - %llu MB\r\n", static_cast<unsigned long long>(Megabytes(*facts.diskFree)),
                                      static_cast<unsigned long long>(Megabytes(*facts.diskTotal)));
    return lines;
}
