#pragma once
// The user's INI file and the three program options kept in it.
//
// The options are read once per run, on first use: every user calls
// EnsureOptionsLoaded() before reading a global, so later changes of the file
// by other programs are not seen. The options dialog writes new values into
// the globals and calls SaveOptions.

#include <cstdint>
#include <string>

// Section "Options". Which text the catalogue list shows (0 short name,
// 1 order number, 2 alternative description).
extern int32_t g_nPaletteText;
// Unit of dimension lines: 1 cm, 2 inch, any other value mm.
extern int32_t g_nDimensionUnit;
// Open the properties of a newly placed object (stored 1, else 0).
extern bool g_bAutoOpenProperties;
// The three values above have been read.
extern bool g_bOptionsLoaded;

// <user data folder>/BrenvikCAD/BrenvikCAD.ini; creates the folder
// BrenvikCAD. Empty when no user data folder can be named (reads then give
// their defaults, writes fail).
std::string GetUserIniPath();

// Reads the three options from the user INI file (missing ones: 0, false).
void LoadOptions();
// LoadOptions unless the options have been read this run.
void EnsureOptionsLoaded();
// Writes the three options ("%ld", and "1" or "0"). False when the file
// could not be written.
bool SaveOptions();

// A value of the user INI file (4,095 bytes at most), "" when missing.
std::string GetIniString(const std::string& section, const std::string& key);
