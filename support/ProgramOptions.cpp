/*
 * Keeps three program options in section Options of the user INI file. LoadOptions reads them into
 * the globals, EnsureOptionsLoaded does that once per run through g_bOptionsLoaded, and
 * SaveOptions writes them back. GetIniString reads any other value of the same file.
 */
#include "ProgramOptions.h"

#include "platform/DataFolders.h"
#include "support/PrivateProfile.h"
#include "support/ccText.h"

int32_t g_nPaletteText = 0;
int32_t g_nDimensionUnit = 0;
bool g_bAutoOpenProperties = false;
bool g_bOptionsLoaded = false;

namespace {

constexpr const char* kOptions = "Options";
constexpr std::size_t kIniStringBufferSize = 4096;

} // namespace

std::string GetUserIniPath()
{
    const std::string folder = GetUserAppDataPath("BrenvikCAD");
    return folder.empty() ? std::string() : platform::JoinPath(folder, "BrenvikCAD.ini");
}

void LoadOptions()
{
    const PrivateProfile ini(GetUserIniPath());
    g_nPaletteText = ini.GetInt(kOptions, "PaletteText", 0);
    g_nDimensionUnit = ini.GetInt(kOptions, "DimensionUnit", 0);
    // Only a stored 1 turns the option on; 2 or -1 read as false.
    g_bAutoOpenProperties = ini.GetInt(kOptions, "AutoOpenProperties", 0) == 1;
}

void EnsureOptionsLoaded()
{
    if (g_bOptionsLoaded)
        return;
    LoadOptions();
    g_bOptionsLoaded = true;
}

bool SaveOptions()
{
    const PrivateProfile ini(GetUserIniPath());
    // Each write reads and saves the file separately; &= still tries the later options after a
    // failure, and any failure makes the result false.
    bool written = ini.WriteString(kOptions, "PaletteText", ccLongToString(g_nPaletteText));
    written &= ini.WriteString(kOptions, "DimensionUnit", ccLongToString(g_nDimensionUnit));
    written &= ini.WriteString(kOptions, "AutoOpenProperties", g_bAutoOpenProperties ? "1" : "0");
    return written;
}

std::string GetIniString(const std::string& section, const std::string& key)
{
    return PrivateProfile(GetUserIniPath()).GetString(section, key, "", kIniStringBufferSize);
}
