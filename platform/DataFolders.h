#pragma once
// The program's places on disk.
//
// Paths are native (UTF-8) strings and never pass through the Windows code
// page. Every folder returned ends in '/'; the per-user and common data paths
// end in '/' only when no subfolder was asked for (a subfolder is returned
// without a trailing separator, ready for "/" + file name).
//
//   program folder   the folder of the running executable
//   per-user data    $XDG_DATA_HOME (when absolute), else $HOME/.local/share
//   common data      /var/lib/<subfolder> when it exists and is writable
//                    (an installer creates it), else the per-user folder
//   config           $XDG_CONFIG_HOME (when absolute), else $HOME/.config
//   runtime          $XDG_RUNTIME_DIR (when absolute), else the system temp
//                    folder; subfolders are created private (0700)

#include <string>

// The folder of the program file, with a trailing '/'; empty when it cannot
// be found.
std::string GetProgramFolder();

// The per-user data folder followed by "/" and the subfolder. A non-empty
// subfolder is created when missing (one level; the base folder itself is
// created with its parents, as a fresh account may not have it yet). An empty
// subfolder gives the base folder with a trailing '/' and creates nothing.
// Empty when no base folder can be named.
std::string GetUserAppDataPath(const std::string& subfolder);

// The same for the folder shared by all users.
std::string GetCommonAppDataPath(const std::string& subfolder);

namespace platform {

// The user's configuration folder + "/" + subfolder, created (0700) when a
// subfolder is given; the profile INI file lives here.
std::string GetUserConfigPath(const std::string& subfolder);

// The per-user runtime folder + "/" + subfolder, created 0700 when a
// subfolder is given: lock files and the single-instance socket live here.
std::string GetUserRuntimePath(const std::string& subfolder);

// a + "/" + b without doubling a separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// A program text (a title) as a file name: native UTF-8, each '/' made '_'.
std::string FileNameOfText(const std::string& programText);

// The folder part of a path (up to and including its last '/'), "" when the
// path has none.
std::string FolderOfPath(const std::string& path);

// Test seams: point the program folder or the common data base at a fixture
// folder; an empty string restores the real one.
void SetProgramFolderForTesting(const std::string& folder);
void SetCommonAppDataBaseForTesting(const std::string& folder);

} // namespace platform
