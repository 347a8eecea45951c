#pragma once
// The user's own descriptions of articles, keyed by order number: shown in
// the lists, the printed lists, the inquiry files and, by option, on the
// catalogue tiles. They live in "AltDesc.tab" in the common data folder,
// shared by the users of the machine; a default file beside the program is
// copied there when the working file is missing. The store loads on first
// use and is written only by SaveAltDescriptions.
//
// File: Windows-1252 text, one entry a line, "key<TAB>description" ending
// in CR LF. A line that does not split into exactly two fields at its TABs
// is ignored; a later line replaces an earlier one with the same key.
// The bytes of a field are its text exactly: no escapes, so files written
// by every version read alike. A TAB, CR or LF inside a key or description
// is saved as a blank, so that the text stays one field of one line.

#include <map>
#include <string>

extern std::map<std::string, std::string> g_AltDescriptions;
extern bool g_bAltDescriptionsLoaded;

// Empties the store and reads the working file (copying the default file
// there first when the working file is missing). Leaves the loaded flag
// alone; the callers set it.
void LoadAltDescriptions();
// Replaces the working file by the store's entries; false (old file kept)
// when it cannot be written.
bool SaveAltDescriptions();

// These three load the store first when it is not loaded yet.
std::string GetAltDescription(const std::string& key);
bool HasAltDescription(const std::string& key);
// A null text removes the key.
void SetAltDescription(const std::string& key, const char* text);

// Working and default file.
std::string AltDescriptionsPath();
std::string DefaultAltDescriptionsPath();

// The entries of a file's bytes, added to `entries` (a later line replaces
// an earlier one); lines the format does not take are skipped.
void ParseAltDescriptions(const std::string& bytes, std::map<std::string, std::string>& entries);
// The bytes of a file holding `entries` (TAB, CR and LF as blanks).
std::string FormatAltDescriptions(const std::map<std::string, std::string>& entries);
