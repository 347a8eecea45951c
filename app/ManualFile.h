#pragma once
// The program manual beside the program: BrenvikCAD.pdf for German,
// BrenvikCAD<code>.pdf for any other language. The manual command is enabled
// exactly when the German file is there, whatever the language.

#include <string>

// `programFolder` ends in '/'.
std::string ManualPath(const std::string& programFolder, const std::string& language);
bool IsManualAvailable(const std::string& programFolder);
