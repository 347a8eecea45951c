#pragma once
// Opening a file the way the desktop does (its default application for the
// file's type), through xdg-open.

#include <string>

namespace platform {

// Starts xdg-open (found on PATH) with `path` as its one argument, from an
// argument vector: no shell reads the path. Does not wait; true when the
// launcher started. Whether the desktop then opens the file is not known.
bool OpenWithDefaultApplication(const std::string& path);

} // namespace platform
