#pragma once
// Names of files below a program-folder asset folder (the 2-D and 3-D
// pictures). The names come from catalogue records, which a drawing may carry
// with it, so they are outside input: they are written the Windows way
// (backslashes, any letter case) and must never reach a file outside their
// folder.

#include <string>

namespace platform {

// False for a name that could leave its folder: empty, absolute (leading
// separator, drive letter or UNC) or holding a ".." component. Either
// separator counts.
bool IsConfinedAssetName(const std::string& name);

// `folder` + "/" + `name` with backslashes read as separators, each component
// matched to an existing entry when only its ASCII letter case differs (an
// exact match wins). Components that do not exist are kept as written, so
// callers can still test for the file. Empty when the name is not confined,
// or when an existing path leads out of `folder` through a symbolic link.
std::string ResolveAssetPath(const std::string& folder, const std::string& name);

} // namespace platform
