#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SwitchesAndTheFileToOpen)
{
    struct Case {
        std::vector<std::string> arguments;
        bool restart;
        std::optional<std::string> language;
        std::string file;
        std::vector<std::string> notOpened = {};
    };
    // The program started in /home/anna.
    const Case cases[] = {
        {{}, false, std::nullopt, ""},
        {{"--Restart"}, true, std::nullopt, ""},
        // Only the exact switch restarts; anything else is a file.
        {{"--restart"}, false, std::nullopt, "/home/anna/--restart"},
        {{"/lng:en"}, false, "EN", ""},
        {{"/LNG:ENGLISH"}, false, "EN", ""},
        {{"/LNG:E"}, false, "E", ""},
        {{"/LNG:"}, false, std::nullopt, ""},
        {{"/LNG:1X"}, false, std::nullopt, ""},
        {{"/LNG:\xC3\xA4n"}, false, std::nullopt, ""},
        // A path with "/lng:" in it is a path.
        {{"/home/anna/plans/lng:fr/net.bv2"}, false, std::nullopt, "/home/anna/plans/lng:fr/net.bv2"},
        {{"a.bv2", "/LNG:nl", "b.bv2", "--Restart", "/c.bv2"}, true, "NL", "/home/anna/a.bv2",
         {"/home/anna/b.bv2", "/c.bv2"}},
        // Relative names are taken in the start's folder, "." and ".." by name.
        {{"samples/Wasserleitung.bv2"}, false, std::nullopt, "/home/anna/samples/Wasserleitung.bv2"},
        {{"./plans/../net.bv2"}, false, std::nullopt, "/home/anna/net.bv2"},
        {{"../bert/net.bv2"}, false, std::nullopt, "/home/bert/net.bv2"},
        // File names are bytes: no character set is assumed.
        {{"Pl\xE4ne/\xE5\x9B\xB3.bv2"}, false, std::nullopt, "/home/anna/Pl\xE4ne/\xE5\x9B\xB3.bv2"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments, "/home/anna");
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.restart, c.restart) << name;
        EXPECT_EQ(line.language, c.language) << name;
        EXPECT_EQ(line.fileToOpen, c.file) << name;
        EXPECT_EQ(line.filesNotOpened, c.notOpened) << name;
    }
}

// Without the start's folder a name stays as given.
TEST(CommandLine, AnUnknownStartFolderKeepsTheName)
{
    EXPECT_EQ(ParseCommandLine({"samples/Wasserleitung.bv2"}, "").fileToOpen, "samples/Wasserleitung.bv2");
}

} // namespace
