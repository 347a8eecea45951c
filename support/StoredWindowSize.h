#pragma once
// Window sizes kept in the user INI file, section "Windows", one value per
// window: "<width>,<height>". Dialogs that the user may not resize still
// take a stored size when they open.

#include <optional>
#include <string>

struct StoredWindowSize {
    int width = 0;
    int height = 0;
};

// The size stored under `key`; none when the value does not split at ","
// into exactly two parts (each read as its leading number).
std::optional<StoredWindowSize> LoadWindowSize(const std::string& key);
// Stores the size. False when the file could not be written.
bool SaveWindowSize(const std::string& key, StoredWindowSize size);
