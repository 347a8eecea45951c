// The user INI file and the program options, in a temporary home folder.

#include "support/ProgramOptions.h"
#include "support/PrivateProfile.h"

#include "TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using testing_support::TemporaryHome;

namespace {

class ProgramOptionsTest : public ::testing::Test {
protected:
    // The option globals are reset so that neither another test nor a real user file decides the
    // values. Clearing g_bOptionsLoaded on teardown makes the next caller load again.
    ProgramOptionsTest()
    {
        g_nPaletteText = 0;
        g_nDimensionUnit = 0;
        g_bAutoOpenProperties = false;
        g_bOptionsLoaded = false;
    }
    ~ProgramOptionsTest() override { g_bOptionsLoaded = false; }

    // Writes raw bytes to the INI path inside the temporary home, so line ends stay as given.
    void WriteIni(const std::string& bytes) { std::ofstream(GetUserIniPath(), std::ios::binary) << bytes; }

    TemporaryHome m_home;
};

} // namespace

TEST_F(ProgramOptionsTest, TheUserIniFileLivesInTheUsersDataFolder)
{
    // The path lies under the temporary home's data folder, and that folder exists once the path
    // has been returned.
    EXPECT_EQ(GetUserIniPath(), m_home.DataHome() + "/BrenvikCAD/BrenvikCAD.ini");
    EXPECT_TRUE(std::filesystem::is_directory(m_home.DataHome() + "/BrenvikCAD"));
}

TEST_F(ProgramOptionsTest, LoadOptionsReadsTheThreeValues)
{
    WriteIni("[Options]\r\nPaletteText=1\r\nDimensionUnit=2\r\nAutoOpenProperties=1\r\n");
    LoadOptions();
    EXPECT_EQ(g_nPaletteText, 1);
    EXPECT_EQ(g_nDimensionUnit, 2);
    EXPECT_TRUE(g_bAutoOpenProperties);

    WriteIni("[Options]\nAutoOpenProperties=2\n"); // only exactly 1 is true
    LoadOptions();
    // Keys missing from [Options] reset to 0 instead of keeping the earlier values 1 and 2.
    EXPECT_EQ(g_nPaletteText, 0);
    EXPECT_EQ(g_nDimensionUnit, 0);
    EXPECT_FALSE(g_bAutoOpenProperties);
}

TEST_F(ProgramOptionsTest, OptionsAreReadOncePerRun)
{
    WriteIni("[Options]\nDimensionUnit=1\n");
    // The first call loads the options and sets g_bOptionsLoaded. The second call, made after the
    // file has changed, reads nothing, so DimensionUnit stays 1.
    EnsureOptionsLoaded();
    EXPECT_TRUE(g_bOptionsLoaded);
    EXPECT_EQ(g_nDimensionUnit, 1);
    WriteIni("[Options]\nDimensionUnit=2\n");
    EnsureOptionsLoaded();
    EXPECT_EQ(g_nDimensionUnit, 1);
}

TEST_F(ProgramOptionsTest, SaveOptionsWritesNumbersAndOneOrZero)
{
    WriteIni("; mine\n[Configuration]\nLanguage=DE\n");
    g_nPaletteText = 2;
    g_nDimensionUnit = -1;
    g_bAutoOpenProperties = true;
    ASSERT_TRUE(SaveOptions());
    std::ifstream in(GetUserIniPath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The user's comment and sections are kept. [Options] is added after a blank line in the
    // file's LF style, -1 is written as a signed number and true as 1.
    EXPECT_EQ(text, "; mine\n[Configuration]\nLanguage=DE\n\n[Options]\nPaletteText=2\nDimensionUnit=-1\n"
                    "AutoOpenProperties=1\n");

    g_bAutoOpenProperties = false;
    // false is saved as 0, and a reload gives back all three values.
    ASSERT_TRUE(SaveOptions());
    LoadOptions();
    EXPECT_EQ(g_nPaletteText, 2);
    EXPECT_EQ(g_nDimensionUnit, -1);
    EXPECT_FALSE(g_bAutoOpenProperties);
}

TEST_F(ProgramOptionsTest, GetIniStringReadsUpTo4095Bytes)
{
    const PrivateProfile ini(GetUserIniPath());
    ASSERT_TRUE(ini.WriteString("Mail", "Long", std::string(3000, 'a')));
    ASSERT_TRUE(ini.WriteString("Mail", "Longer", std::string(5000, 'b')));
    EXPECT_EQ(GetIniString("Mail", "Long"), std::string(3000, 'a'));
    // A 5000-byte value reads back cut to 4095 bytes, and a missing key reads as an empty string.
    EXPECT_EQ(GetIniString("Mail", "Longer"), std::string(4095, 'b'));
    EXPECT_EQ(GetIniString("Mail", "Missing"), "");
}
