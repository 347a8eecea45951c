#pragma once
// Writing the fuzzers' seed files: good files and their damaged forms, so
// the readers' checks for junk are among the first inputs tried.

#include "DamagedFiles.h"

#include "platform/SafeFileWriter.h"

#include <cstdint>
#include <span>
#include <string>

inline bool WriteSeed(const std::string& path, std::span<const uint8_t> bytes)
{
    return platform::WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Each damaged form of `good` as "<folder>/damaged-<form>", with a little
// junk appended (seeds stay small).
inline bool WriteDamagedSeeds(const std::string& folder, const std::vector<uint8_t>& good, int32_t newestVersion)
{
    for (const auto& form : testing_support::DamagedForms(good, 64, newestVersion)) {
        if (!WriteSeed(folder + "/damaged-" + form.name, form.bytes))
            return false;
    }
    return true;
}
