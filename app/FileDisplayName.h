#pragma once
// A file's name as the desktop shows it. Paths are bytes (usually UTF-8,
// but any byte but NUL and '/' may occur); the name shown takes GLib's
// rule, so a name the file manager shows is shown the same way here, CJK
// and all, and a byte that is no UTF-8 becomes a replacement mark.

#include <string>
#include <wx/string.h>

// The last part of `path`.
wxString FileDisplayName(const std::string& path);
// The whole of `path`, for lists of files.
wxString FilePathDisplayName(const std::string& path);
