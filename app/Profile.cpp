/*
 * Builds the per-user profile and the read-only installation settings as INI files, and clears the
 * workspace sections from a profile.
 */
#include "Profile.h"

#include "platform/DataFolders.h"
#include "support/ccText.h"

PrivateProfile OpenProfile()
{
    const std::string folder = platform::GetUserConfigPath("BrenvikCAD");
    // When no config folder is found, the profile gets an empty path instead of one joined onto an
    // empty folder.
    return PrivateProfile(folder.empty() ? std::string() : platform::JoinPath(folder, "profile.ini"));
}

PrivateProfile OpenInstallationSettings()
{
    return PrivateProfile(GetProgramFolder() + kInstallationSettingsFileName);
}

bool DeleteWorkspace(const PrivateProfile& profile)
{
    // Registry key names ignore case.
    const std::string workspace = ccMakeUpper(kWorkspaceSection);
    bool deleted = true;
    for (const std::string& section : profile.GetSectionNames()) {
        const std::string name = ccMakeUpper(section);
        // The backslash keeps sibling names out: "WORKSPACE\PANES" matches, but "WORKSPACES" does
        // not.
        if (name == workspace || name.starts_with(workspace + "\\"))
            deleted &= profile.DeleteSection(section);
    }
    return deleted;
}
