#include "DataFolders.h"

#include "platform/CodePage.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string g_programFolderOverride;
std::string g_commonBaseOverride;

// An XDG variable counts only when it holds an absolute path (the XDG rule).
std::string AbsoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value && value[0] == '/')
        return value;
    return {};
}

std::string HomeFolder()
{
    std::string home = AbsoluteEnv("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
            home = pw->pw_dir;
    }
    return home;
}

std::string XdgBase(const char* variable, const char* homeRelative)
{
    std::string base = AbsoluteEnv(variable);
    if (base.empty()) {
        const std::string home = HomeFolder();
        if (home.empty())
            return {};
        base = JoinPath(home, homeRelative);
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base;
}

// base + "/" + subfolder; with a subfolder the base is created with its
// parents and the subfolder one level, both private to the user.
std::string FolderUnder(const std::string& base, const std::string& subfolder)
{
    if (base.empty())
        return {};
    if (subfolder.empty())
        return base + "/";
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        fs::create_directories(base, ec);
        ::chmod(base.c_str(), 0700);
    }
    const std::string folder = JoinPath(base, subfolder);
    if (!fs::exists(folder, ec))
        ::mkdir(folder.c_str(), 0700);
    return folder;
}

bool IsWritableFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

// A folder in a place other users can write to (the temp folder) is used
// only when it is ours, a real folder, and closed to everyone else.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return name.starts_with('/') ? folder + name.substr(1) : folder + name;
    return name.starts_with('/') ? folder + name : folder + "/" + name;
}

std::string FolderOfPath(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void SetProgramFolderForTesting(const std::string& folder)
{
    g_programFolderOverride = folder;
    if (!g_programFolderOverride.empty() && g_programFolderOverride.back() != '/')
        g_programFolderOverride += '/';
}

void SetCommonAppDataBaseForTesting(const std::string& folder) { g_commonBaseOverride = folder; }

std::string GetUserConfigPath(const std::string& subfolder)
{
    return FolderUnder(XdgBase("XDG_CONFIG_HOME", ".config"), subfolder);
}

std::string GetUserRuntimePath(const std::string& subfolder)
{
    const std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
    if (!runtime.empty()) {
        std::string base = runtime;
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
        const std::string folder = FolderUnder(base, subfolder);
        // A file or a foreign folder in that place would leave the locks
        // without a home (and every start alone): the temp folder's private
        // folder stands in.
        if (subfolder.empty() || IsPrivateFolder(folder))
            return folder;
    }
    // No per-user runtime folder (no login session): a private folder of
    // our own in the temp folder, named per user so users do not collide.
    std::error_code ec;
    const std::string temp = fs::temp_directory_path(ec).string();
    if (ec || temp.empty())
        return {};
    if (subfolder.empty())
        return JoinPath(temp, "");
    const std::string folder = JoinPath(temp, subfolder + "-" + std::to_string(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string FileNameOfText(const std::string& programText)
{
    std::string name = EncodeUtf8(DisplayTextToUnicode(programText));
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

} // namespace platform

std::string GetProgramFolder()
{
    if (!platform::g_programFolderOverride.empty())
        return platform::g_programFolderOverride;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return platform::FolderOfPath(exe.string());
}

std::string GetUserAppDataPath(const std::string& subfolder)
{
    return platform::FolderUnder(platform::XdgBase("XDG_DATA_HOME", ".local/share"), subfolder);
}

std::string GetCommonAppDataPath(const std::string& subfolder)
{
    const std::string base =
        platform::g_commonBaseOverride.empty() ? std::string("/var/lib") : platform::g_commonBaseOverride;
    if (subfolder.empty())
        return platform::JoinPath(base, "");
    // Linux has no folder every user may write by default; an installer
    // that wants one shared store creates it group-writable.
    const std::string shared = platform::JoinPath(base, subfolder);
    if (platform::IsWritableFolder(shared))
        return shared;
    return GetUserAppDataPath(subfolder);
}
