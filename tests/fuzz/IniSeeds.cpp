// Writes INI files as the program ships and writes them, the forms the INI
// tests read, and damaged forms of the installation settings, as seeds for
// the INI fuzzer:
//   ini_seeds <Installation.ini> <folder>
#include "SeedFiles.h"

#include "platform/FileBytes.h"
#include "support/PrivateProfile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool WriteText(const std::string& path, const std::string& text)
{
    return platform::WriteFileSafely(path, text);
}

// A profile and a user INI written through the INI writer, as the program
// leaves them.
bool WriteProgramFiles(const std::string& folder)
{
    const PrivateProfile profile(folder + "/profile.ini");
    const PrivateProfile user(folder + "/BrenvikCAD.ini");
    return profile.WriteString("Recent File List", "File1", "/home/planner/Netz S\xFC" "d.bv2") &&
           profile.WriteString("Recent File List", "File2", "/home/planner/Pl\xE4ne/Wasser.bv2") &&
           profile.WriteString("Windows", "ObjectProperties", "400,300") &&
           user.WriteString("Configuration", "Language", "DE") && user.WriteString("Configuration", "SendUsage", "0") &&
           user.WriteString("options", "PaletteText", "1");
}

} // namespace

int main(int argc, char** argv)
{
    std::string installation;
    if (argc != 3 || !platform::ReadFileBytes(argv[1], installation)) {
        std::fprintf(stderr, "usage: ini_seeds <Installation.ini> <folder>\n");
        return 2;
    }
    const std::string folder = argv[2];
    const std::vector<uint8_t> installationBytes(installation.begin(), installation.end());
    // Comments, CR LF, names in any case, quotes, a duplicate section; a
    // file without a last line end; a profile whose value holds the binary
    // bytes a torn recent-files entry left.
    const bool written =
        WriteText(folder + "/Installation.ini", installation) && WriteProgramFiles(folder) &&
        WriteText(folder + "/windows-rules.ini",
                  "; settings\r\n[options]\r\npalettetext = 1\r\nquoted = \"  spaced  \"\r\nhalf=\"x\r\n"
                  "no equals sign\r\n;AutoOpenProperties=1\r\n\r\n[OPTIONS]\r\nExtra=only here\r\n") &&
        WriteText(folder + "/no-last-line-end.ini", "[A]\nx=1") &&
        WriteText(folder + "/torn-recent-files.ini",
                  std::string("[Recent File List]\nFile1=\x1A\0\0\0\x01\x02\n", 32) + "File2=/home/planner/a.bv2\n") &&
        WriteDamagedSeeds(folder, installationBytes, 0);
    return written ? 0 : 1;
}
