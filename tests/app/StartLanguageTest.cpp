// The language of a start, over real INI files: the installation's, the
// user's and the profile, with the command line as the program gets it.

#include "app/CommandLine.h"
#include "app/StartLanguage.h"
#include "app/WindowPlacement.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testing_support::TempFolder;

namespace {

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Four sections. A reset must remove [Workspace] and [Workspace\Panes] and leave the recent files
// and [WorkspaceOther] byte for byte.
const std::string kProfile = "[Workspace]\nApplicationLook=215\n"
                             "[Workspace\\Panes]\nLayout=x\n"
                             "[Recent File List]\nFile1=/home/anna/net.bv2\n"
                             "[WorkspaceOther]\nKept=1\n";

// Answers whether a language has its file: FR and XX have none, and every other code, even "E",
// counts as present.
bool HasFile(const std::string& code) { return code != "FR" && code != "XX"; }

TEST(StartLanguage, ChoiceTable)
{
    struct Case {
        const char* name;
        std::string installation; // "" for no installation file
        std::string userIni;
        std::vector<std::string> arguments;
        std::string language;
        bool reset;
        std::string userIniAfter;
        // The code that was asked for or stored but has no file; nullopt when nothing was refused.
        std::optional<std::string> refused = std::nullopt;
    };
    // Traced: "after a change" reads Language=EN against LanguageOld=DE, so the workspace resets
    // and LanguageOld becomes EN. A switch stores the new code but keeps LanguageOld, so its own
    // start does not reset. A stored FR without a file falls back to DE and rewrites Language,
    // while LanguageOld=FR stays.
    const Case cases[] = {
        {"first start", "", "", {}, "DE", false, "[Configuration]\nLanguage=DE\n"},
        {"installed in English", "[Installation]\nLanguage=EN\n", "", {}, "EN", false,
         "[Configuration]\nLanguage=EN\n"},
        {"after a change", "", "[Configuration]\nLanguage=EN\nLanguageOld=DE\n", {}, "EN", true,
         "[Configuration]\nLanguage=EN\nLanguageOld=EN\n"},
        {"same language", "", "[Configuration]\nLanguage=NL\nLanguageOld=NL\n", {}, "NL", false,
         "[Configuration]\nLanguage=NL\nLanguageOld=NL\n"},
        {"switch", "", "[Configuration]\nLanguage=DE\nLanguageOld=DE\n", {"/lng:en"}, "EN", false,
         "[Configuration]\nLanguage=EN\nLanguageOld=DE\n"},
        {"switch at the end of the line", "", "", {"/LNG:E"}, "E", false, "[Configuration]\nLanguage=E\n"},
        {"switch during a change", "", "[Configuration]\nLanguage=EN\nLanguageOld=DE\n", {"/LNG:NL"}, "NL", true,
         "[Configuration]\nLanguage=NL\nLanguageOld=EN\n"},
        {"a path with /lng: in it", "", "", {"/srv/plans/lng:fr/x.bv2"}, "DE", false, "[Configuration]\nLanguage=DE\n"},
        // No FR.LNG or XX.LNG beside the program.
        {"a switch to a language without a file", "", "[Configuration]\nLanguage=EN\nLanguageOld=EN\n", {"/LNG:FR"},
         "EN", false, "[Configuration]\nLanguage=EN\nLanguageOld=EN\n", "FR"},
        {"a stored language without a file", "", "[Configuration]\nLanguage=FR\nLanguageOld=FR\n", {}, "DE", false,
         "[Configuration]\nLanguage=DE\nLanguageOld=FR\n", "FR"},
        {"installed and stored without a file", "[Installation]\nLanguage=XX\n", "", {"/LNG:FR"}, "DE", false,
         "[Configuration]\nLanguage=DE\n", "FR"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // An empty text means the file is not written at all, so the cases also cover a missing
        // installation or user INI.
        if (!c.installation.empty())
            WriteAll(folder / "Installation.ini", c.installation);
        if (!c.userIni.empty())
            WriteAll(folder / "BrenvikCAD.ini", c.userIni);
        WriteAll(folder / "profile.ini", kProfile);

        // Only the language part of the parsed command line is used. A path that holds "lng:"
        // parses to no language, so the stored value or the default DE stays.
        const StartLanguage chosen =
            SelectStartLanguage(PrivateProfile(folder / "Installation.ini"), PrivateProfile(folder / "BrenvikCAD.ini"),
                                PrivateProfile(folder / "profile.ini"), ParseCommandLine(c.arguments, "/").language,
                                HasFile);
        EXPECT_EQ(chosen.code, c.language) << c.name;
        EXPECT_EQ(chosen.refused, c.refused) << c.name;
        EXPECT_EQ(chosen.resetWorkspace, c.reset) << c.name;
        // The user INI is compared whole, so a key written twice or in another order fails.
        EXPECT_EQ(ReadAll(folder / "BrenvikCAD.ini"), c.userIniAfter) << c.name;
        // The saved layout goes, the recent files and every other section stay.
        EXPECT_EQ(ReadAll(folder / "profile.ini"),
                  c.reset ? "[Recent File List]\nFile1=/home/anna/net.bv2\n[WorkspaceOther]\nKept=1\n" : kProfile)
            << c.name;
    }
}

// The start after a switch drops the layout; the window comes back where it
// was, as after any other start.
TEST(StartLanguage, TheStartAfterASwitchDropsTheLayoutButKeepsTheWindow)
{
    TempFolder folder;
    const PrivateProfile installation(folder / "Installation.ini");
    const PrivateProfile userIni(folder / "BrenvikCAD.ini");
    const PrivateProfile profile(folder / "profile.ini");
    WriteAll(profile.Path(), kProfile);
    // The placement is stored in the same profile that a reset strips, so its survival can be
    // checked.
    WriteWindowPlacement(profile, {{120, 80, 1500, 1000}, true});

    // The switching start writes EN and does not reset. Only the next start, without a switch,
    // sees Language differ from LanguageOld and resets.
    EXPECT_FALSE(SelectStartLanguage(installation, userIni, profile, "EN", HasFile).resetWorkspace);
    const StartLanguage next = SelectStartLanguage(installation, userIni, profile, std::nullopt, HasFile);
    EXPECT_EQ(next.code, "EN");
    EXPECT_TRUE(next.resetWorkspace);
    // A missing key returns the given default, so "gone" shows that the reset removed [Workspace].
    EXPECT_EQ(profile.GetString("Workspace", "ApplicationLook", "gone", 64), "gone");
    const std::optional<WindowPlacement> kept = ReadWindowPlacement(profile);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->frame, (ScreenRect{120, 80, 1500, 1000}));
    EXPECT_TRUE(kept->maximized);
    // The resetting start set LanguageOld to EN, so a third start does not reset again.
    EXPECT_FALSE(SelectStartLanguage(installation, userIni, profile, std::nullopt, HasFile).resetWorkspace);
}

} // namespace
