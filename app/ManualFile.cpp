/*
 * Builds the manual's path for a language; only German takes no code in the file name.
 */
#include "ManualFile.h"

#include <filesystem>

std::string ManualPath(const std::string& programFolder, const std::string& language)
{
    return programFolder + "BrenvikCAD" + (language == "DE" ? std::string() : language) + ".pdf";
}

bool IsManualAvailable(const std::string& programFolder)
{
    // With an error_code passed, a failed check counts as absent.
    std::error_code ec;
    return std::filesystem::exists(ManualPath(programFolder, "DE"), ec);
}
