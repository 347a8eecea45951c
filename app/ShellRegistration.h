#pragma once
// Registers the program as the opener of "*.bv2" drawings for the user: a
// freedesktop desktop entry and a shared-mime-info type in the user's data
// folder. Run at every start; the files are written only when missing or
// different, and then the desktop's caches are refreshed with
// update-mime-database / update-desktop-database when they are installed.

#include <optional>
#include <string>

inline constexpr const char* kDrawingMimeType = "application/x-brenvikcad";

// `program` as one argument of a desktop entry's Exec key: quoted, with the
// escapes of the freedesktop Desktop Entry format ('"', '`', '$', '\' and '%').
// Nothing for a path that holds a control character (an Exec line cannot
// carry it).
std::optional<std::string> DesktopExecArgument(const std::string& program);

// The desktop entry that opens drawings with `program`; nothing when the
// path cannot be written into one.
std::optional<std::string> DesktopEntryText(const std::string& program);

// The shared-mime-info package that names "*.bv2".
std::string MimePackageText();

// Writes <dataHome>/applications/BrenvikCAD.desktop and
// <dataHome>/mime/packages/BrenvikCAD.xml where they differ, refreshing the
// caches after a change. `dataHome` ends in '/'. True when something was
// written.
bool RegisterShellFileTypes(const std::string& program, const std::string& dataHome);
