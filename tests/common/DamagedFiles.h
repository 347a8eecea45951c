#pragma once
// The shapes a damaged file takes in the wild, made from a good file's
// bytes: what a crash after delayed allocation leaves (zeros), a file whose
// start was overwritten, random bytes, a good file with junk appended, and
// version numbers no program wrote. Drawings and catalogues both begin with
// their version as a 32-bit little-endian number.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct DamagedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

// `good` must hold at least the version. `junkSize` random bytes are
// appended to one copy; `newestVersion` is the newest the reader knows.
inline std::vector<DamagedFile> DamagedForms(const std::vector<uint8_t>& good, std::size_t junkSize,
                                             int32_t newestVersion)
{
    constexpr std::size_t kBlock = 4096;
    std::vector<DamagedFile> forms;
    forms.push_back({"zeros", std::vector<uint8_t>(good.size(), 0)});
    std::vector<uint8_t> zeroedStart = good;
    std::fill_n(zeroedStart.begin(), std::min(kBlock, good.size()), 0);
    forms.push_back({"zeroed-start", zeroedStart});
    forms.push_back({"random", RandomBytes(kBlock, 15)});
    std::vector<uint8_t> appended = good;
    const std::vector<uint8_t> junk = RandomBytes(junkSize, 16);
    appended.insert(appended.end(), junk.begin(), junk.end());
    forms.push_back({"junk-appended", appended});
    for (const auto& [name, version] : {std::pair<const char*, int32_t>{"version-0", 0},
                                        {"version-minus-1", -1},
                                        {"version-newer", newestVersion + 1},
                                        {"version-max", INT32_MAX}}) {
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i));
        forms.push_back({name, bytes});
    }
    return forms;
}

} // namespace testing_support
