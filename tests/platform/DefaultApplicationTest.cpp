#include "platform/DefaultApplication.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace std::chrono_literals;
using testing_support::TempFolder;

namespace {

// PATH set to one folder for the life of the object.
class PathOnly {
public:
    // When PATH was unset, it is restored as an empty value rather than unset.
    explicit PathOnly(const std::string& folder) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathOnly() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

std::string ReadWhenWritten(const std::string& path)
{
    // Polls for up to 500 × 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(DefaultApplication, TheLauncherGetsThePathAsItsOneArgumentAndNoShellReadsIt)
{
    TempFolder folder;
    const std::string out = folder / "argv.out";
    {
        std::ofstream script(folder / "xdg-open");
        // Prints "$#" and then each argument, each followed by '|'; one argument "p" gives "1|p|".
        // Writing to .tmp and then renaming makes the output file appear complete.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << out << ".tmp && mv " << out << ".tmp " << out << "\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Spaces, ';', $HOME and backquotes would split the path or run commands if a shell parsed it.
    const std::string path = folder / "Images3D/a b;touch $HOME/x `id`.pdf";
    {
        // /bin and /usr/bin stay on PATH so the script can find mv.
        PathOnly only(folder.Path() + ":/bin:/usr/bin");
        ASSERT_TRUE(platform::OpenWithDefaultApplication(path));
    }
    EXPECT_EQ(ReadWhenWritten(out), "1|" + path + "|");
}

TEST(DefaultApplication, NoLauncherIsAFailure)
{
    TempFolder folder;
    PathOnly only(folder.Path());
    EXPECT_FALSE(platform::OpenWithDefaultApplication("/tmp/x.pdf"));
}
