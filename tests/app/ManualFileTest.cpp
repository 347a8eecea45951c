#include "app/ManualFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::TempFolder;

namespace {

// The German file decides whether the command is offered; the language
// decides which file it opens.
TEST(ManualFile, LanguageAndPresenceTable)
{
    for (const bool present : {true, false}) {
        TempFolder folder;
        const std::string programFolder = folder.Path() + "/";
        if (present)
            std::ofstream(programFolder + "BrenvikCAD.pdf") << "%PDF-1.4\n";
        EXPECT_EQ(IsManualAvailable(programFolder), present);
        EXPECT_EQ(ManualPath(programFolder, "DE"), programFolder + "BrenvikCAD.pdf");
        EXPECT_EQ(ManualPath(programFolder, "EN"), programFolder + "BrenvikCADEN.pdf");
    }
}

} // namespace
