#pragma once
// Where the program keeps what Windows kept in the registry.
//
// The profile is profile.ini in the user's config folder, read and written
// with the same INI rules as the user INI file. Registry key paths are
// section names: "Workspace" holds the window layout and the look,
// "Workspace\<name>" would hold anything below it, "Recent File List" the
// recent drawings. The installation settings (installation language,
// homepage, update account, support mailbox) lie read-only beside the
// program, shipped with it.

#include "support/PrivateProfile.h"

#include <string>

inline constexpr const char* kWorkspaceSection = "Workspace";
inline constexpr const char* kRecentFileListSection = "Recent File List";
inline constexpr const char* kInstallationSection = "Installation";
inline constexpr const char* kInstallationSettingsFileName = "Installation.ini";

// <config folder>/BrenvikCAD/profile.ini (the folder is created).
PrivateProfile OpenProfile();

// <program folder>/Installation.ini. Nothing writes it.
PrivateProfile OpenInstallationSettings();

// Removes "Workspace" and every section below it, so panes, ribbon and look
// start from their defaults; every other section stays. False when the file
// could not be rewritten.
bool DeleteWorkspace(const PrivateProfile& profile);
