#include "app/ShellRegistration.h"

#include "TempFolder.h"
#include "platform/CSubProcess.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

std::string ReadText(const std::string& path)
{
    std::string bytes;
    platform::ReadFileBytes(path, bytes);
    return bytes;
}

TEST(ShellRegistration, ExecArgumentEscapes)
{
    EXPECT_EQ(DesktopExecArgument("/opt/BrenvikCAD/BrenvikCAD"), "\"/opt/BrenvikCAD/BrenvikCAD\"");
    EXPECT_EQ(DesktopExecArgument("/opt/My Apps/100% CAD/BrenvikCAD"), "\"/opt/My Apps/100%% CAD/BrenvikCAD\"");
    // Quoting escapes '"', '`', '$' and '\' with a backslash; the string
    // escape of the value doubles each backslash.
    EXPECT_EQ(DesktopExecArgument("/a\"b`c$d\\e"), "\"/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e\"");
    EXPECT_EQ(DesktopExecArgument("/a\nb"), std::nullopt);
    EXPECT_EQ(DesktopEntryText("/a\tb"), std::nullopt);
}

TEST(ShellRegistration, FilesAreWrittenOnlyWhenTheyDiffer)
{
    TempFolder folder;
    const std::string dataHome = folder.Path() + "/";
    const std::string desktop = dataHome + "applications/BrenvikCAD.desktop";
    const std::string mime = dataHome + "mime/packages/BrenvikCAD.xml";

    ASSERT_TRUE(RegisterShellFileTypes("/opt/BrenvikCAD/BrenvikCAD", dataHome));
    EXPECT_EQ(ReadText(desktop), *DesktopEntryText("/opt/BrenvikCAD/BrenvikCAD"));
    EXPECT_NE(ReadText(desktop).find("\nMimeType=application/x-brenvikcad;\n"), std::string::npos);
    EXPECT_NE(ReadText(mime).find("<glob pattern=\"*.bv2\"/>"), std::string::npos);

    const auto written = fs::last_write_time(desktop);
    EXPECT_FALSE(RegisterShellFileTypes("/opt/BrenvikCAD/BrenvikCAD", dataHome));
    EXPECT_EQ(fs::last_write_time(desktop), written);

    // The program moved: the entry follows it.
    ASSERT_TRUE(RegisterShellFileTypes("/usr/local/bin/BrenvikCAD", dataHome));
    EXPECT_EQ(ReadText(desktop), *DesktopEntryText("/usr/local/bin/BrenvikCAD"));
}

// The desktop's own launcher (GLib's "gio launch") runs the entry: a program
// path with a blank, '$', '"', '`' and '\' arrives as that program, and the
// drawing as its one argument. (GLib checks that the program exists before
// it expands "%%", so a path with '%' cannot be tried this way.)
TEST(ShellRegistration, TheDesktopLaunchesTheEntryOfAnAwkwardPath)
{
    if (::access("/usr/bin/gio", X_OK) != 0)
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    TempFolder folder;
    const std::string programFolder = folder / "My \"CAD\" $HOME `x` back\\slash";
    fs::create_directories(programFolder);
    const std::string program = programFolder + "/record";
    fs::copy_file(BRENVIK_RECORD_ARGUMENTS, program);
    const std::string entry = folder / "BrenvikCAD.desktop";
    std::ofstream(entry) << *DesktopEntryText(program);

    CSubProcess gio;
    ASSERT_TRUE(gio.Start("/usr/bin/gio", {"launch", entry, "/tmp/net work.bv2"}, folder.Path()));
    const std::string recorded = folder / "argv.out";
    for (int i = 0; i < 100 && !fs::exists(recorded); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ReadText(recorded), std::string("/tmp/net work.bv2") + '\0');
}

} // namespace
