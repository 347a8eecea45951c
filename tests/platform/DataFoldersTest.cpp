/*
 * Tests the Linux data folder lookups: the per-user data folder from XDG_DATA_HOME or
 * HOME/.local/share, the shared data folder with its per-user fallback, the private runtime
 * folder, and the path helpers. Each fixture test gets a scratch TempFolder and a
 * ScopedEnvironment. ScopedEnvironment records a variable's earlier value before each change and
 * puts all of them back when it is destroyed. Because m_env is declared after m_temp, it is
 * destroyed first, so the environment is restored before the scratch folder goes away.
 */
#include "platform/DataFolders.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

// Sets or clears environment variables for one test and restores them.
class ScopedEnvironment {
public:
    ~ScopedEnvironment()
    {
        // Restoring in reverse order lets the first saved value, the one from before the test, win
        // when a variable was changed twice. For example, setting HOME twice saves [original,
        // first value]; the first value is restored, then the original.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            // A variable that did not exist before is removed again, not left set to an empty
            // string.
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void Set(const char* name, const std::string& value)
    {
        // The old value is saved before the change, so the destructor can put back what was there
        // before this call.
        Save(name);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name)
    {
        Save(name);
        ::unsetenv(name);
    }

private:
    void Save(const char* name)
    {
        // The text getenv points to is copied into a string at once, so later setenv calls cannot
        // change what was saved.
        const char* value = std::getenv(name);
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // Holds name and earlier value pairs in the order they were changed; nullopt marks a variable
    // that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Counts every file and folder below `folder` at any depth, not the folder itself. Tests use it to
// prove a call created nothing, or exactly one folder.
std::size_t EntriesIn(const std::string& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(folder))
        ++n;
    return n;
}

// Returns the permission bits together with the setuid, setgid and sticky bits. If stat fails, the
// zeroed struct gives 0, which fails any 0700 check.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class DataFolders : public testing::Test {
protected:
    TempFolder m_temp;
    ScopedEnvironment m_env;
};

// HOME points at a folder that does not exist. The zero count over the whole scratch folder shows
// that asking with an empty name creates neither base.
TEST_F(DataFolders, EmptySubfolderGivesTheBaseAndCreatesNothing)
{
    m_env.Set("HOME", m_temp / "home");
    m_env.Unset("XDG_DATA_HOME");
    EXPECT_EQ(GetUserAppDataPath(""), m_temp / "home/.local/share/");
    m_env.Set("XDG_DATA_HOME", m_temp / "data/");
    // A trailing slash already in the variable is not doubled.
    EXPECT_EQ(GetUserAppDataPath(""), m_temp / "data/");
    EXPECT_EQ(EntriesIn(m_temp.Path()), 0u);
}

TEST_F(DataFolders, SubfolderIsCreatedOneLevelBelowAnExistingBase)
{
    fs::create_directory(m_temp / "data");
    m_env.Set("XDG_DATA_HOME", m_temp / "data");
    EXPECT_EQ(GetUserAppDataPath("BrenvikCAD"), m_temp / "data/BrenvikCAD");
    EXPECT_TRUE(fs::is_directory(m_temp / "data/BrenvikCAD"));
    EXPECT_EQ(EntriesIn(m_temp / "data"), 1u);
    // The new subfolder is readable, writable and searchable by its owner only.
    EXPECT_EQ(ModeOf(m_temp / "data/BrenvikCAD"), 0700u);
    // Asking again finds it and changes nothing.
    EXPECT_EQ(GetUserAppDataPath("BrenvikCAD"), m_temp / "data/BrenvikCAD");
    EXPECT_EQ(EntriesIn(m_temp / "data"), 1u);
}

// ~/.local and ~/.local/share are both missing, and x/y/z is missing entirely, so every missing
// parent must be created on the way.
TEST_F(DataFolders, MissingBaseIsCreatedWithItsParents)
{
    // A fresh account: no ~/.local yet.
    fs::create_directory(m_temp / "home");
    m_env.Set("HOME", m_temp / "home");
    m_env.Unset("XDG_DATA_HOME");
    EXPECT_EQ(GetUserAppDataPath("BrenvikCAD"), m_temp / "home/.local/share/BrenvikCAD");
    EXPECT_TRUE(fs::is_directory(m_temp / "home/.local/share/BrenvikCAD"));

    m_env.Set("XDG_DATA_HOME", m_temp / "x/y/z");
    EXPECT_EQ(GetUserAppDataPath("BrenvikCAD"), m_temp / "x/y/z/BrenvikCAD");
    EXPECT_TRUE(fs::is_directory(m_temp / "x/y/z/BrenvikCAD"));
}

// Both a relative value and an empty value count as unset, and the lookup falls back to HOME.
TEST_F(DataFolders, RelativeXdgDataHomeIsIgnored)
{
    m_env.Set("HOME", m_temp / "home");
    m_env.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(GetUserAppDataPath(""), m_temp / "home/.local/share/");
    m_env.Set("XDG_DATA_HOME", "");
    EXPECT_EQ(GetUserAppDataPath(""), m_temp / "home/.local/share/");
}

TEST_F(DataFolders, CommonDataUsesAWritableSharedFolderElseThePerUserOne)
{
    // Clears the shared-base override when the test ends, so later tests see the real shared
    // folder.
    struct ResetCommonBase {
        ~ResetCommonBase() { platform::SetCommonAppDataBaseForTesting(""); }
    } reset;
    m_env.Set("XDG_DATA_HOME", m_temp / "user");
    platform::SetCommonAppDataBaseForTesting(m_temp / "shared");

    // The shared subfolder does not exist yet, so the per-user folder is used, and the next check
    // shows the shared folder was not created.
    EXPECT_EQ(GetCommonAppDataPath("BrenvikCAD"), m_temp / "user/BrenvikCAD");
    EXPECT_FALSE(fs::exists(m_temp / "shared"));

    fs::create_directories(m_temp / "shared/BrenvikCAD");
    EXPECT_EQ(GetCommonAppDataPath("BrenvikCAD"), m_temp / "shared/BrenvikCAD");
    EXPECT_EQ(GetCommonAppDataPath(""), m_temp / "shared/");
}

TEST_F(DataFolders, RuntimeFolderIsPrivate)
{
    fs::create_directory(m_temp / "run");
    m_env.Set("XDG_RUNTIME_DIR", m_temp / "run");
    EXPECT_EQ(platform::GetUserRuntimePath("BrenvikCAD"), m_temp / "run/BrenvikCAD");
    EXPECT_EQ(ModeOf(m_temp / "run/BrenvikCAD"), 0700u);

    // Without a session's runtime folder: a private folder per user in the
    // temp folder, refused when someone prepared it open to others.
    m_env.Unset("XDG_RUNTIME_DIR");
    m_env.Set("TMPDIR", m_temp / "tmp");
    fs::create_directory(m_temp / "tmp");
    // The fallback is TMPDIR/<name>-<uid>; for uid 1000 that is tmp/BrenvikCAD-1000.
    const std::string own = m_temp / ("tmp/BrenvikCAD-" + std::to_string(::getuid()));
    EXPECT_EQ(platform::GetUserRuntimePath("BrenvikCAD"), own);
    EXPECT_EQ(ModeOf(own), 0700u);

    const std::string other = m_temp / ("tmp/Other-" + std::to_string(::getuid()));
    // A folder at the fallback name that was made beforehand with mode 0777 is refused, and the
    // result is an empty string.
    fs::create_directory(other);
    ::chmod(other.c_str(), 0777);
    EXPECT_EQ(platform::GetUserRuntimePath("Other"), "");

    // A file where the session's folder would be: the locks go to the
    // private temp folder instead of nowhere.
    m_env.Set("XDG_RUNTIME_DIR", m_temp / "run");
    // A regular file named Blocked sits where the session folder would go, so the per-user temp
    // fallback is used.
    std::ofstream(m_temp / "run/Blocked") << "x";
    EXPECT_EQ(platform::GetUserRuntimePath("Blocked"), m_temp / ("tmp/Blocked-" + std::to_string(::getuid())));
}

TEST(DataFolderPaths, JoinPath)
{
    const struct {
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"a", "b", "a/b"},   {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"},
        {"", "b", "b"},      {"a", "", "a/"},    {"/", "b", "/b"},   {"/x/y", "f.ini", "/x/y/f.ini"},
    };
    // Exactly one slash joins the two parts. An empty folder gives the name alone, and an empty
    // name gives the folder with a trailing slash. FolderOfPath keeps the trailing slash and gives
    // empty text when there is no slash.
    for (const auto& c : cases)
        EXPECT_EQ(platform::JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
    EXPECT_EQ(platform::FolderOfPath("/x/y.txt"), "/x/");
    EXPECT_EQ(platform::FolderOfPath("y.txt"), "");
}

TEST(DataFolderPaths, ProgramFolderIsTheTestProgramsFolder)
{
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // fs::equivalent compares the folders themselves, so a different spelling of the same folder
    // still passes.
    EXPECT_TRUE(fs::equivalent(folder, BRENVIK_TEST_PROGRAM_FOLDER));

    platform::SetProgramFolderForTesting("/fixture/folder");
    // A slash is appended to the override.
    EXPECT_EQ(GetProgramFolder(), "/fixture/folder/");
    // An empty override goes back to the real lookup.
    platform::SetProgramFolderForTesting("");
    EXPECT_EQ(GetProgramFolder(), folder);
}

} // namespace
