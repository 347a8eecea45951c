/*
 * Keeps the user's article descriptions in a global map that loads on first use and is saved back
 * whole. The getters and SetAltDescription go through EnsureLoaded, which runs LoadAltDescriptions
 * once and then sets the flag. Loading copies the default file to the working path only when none
 * exists, then parses whatever bytes it reads. Saving formats the whole map and hands it to
 * WriteFileSafely.
 */
#include "AltDescriptions.h"

#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"
#include "support/ccText.h"

#include <algorithm>
#include <filesystem>
#include <vector>

std::map<std::string, std::string> g_AltDescriptions;
bool g_bAltDescriptionsLoaded = false;

namespace {

constexpr const char* kFileName = "AltDesc.tab";

// A TAB, CR or LF inside a key or description would split its line or its
// fields; each becomes a blank. Nothing else is written or read as an
// escape, so every file reads as its bytes stand.
std::string Flattened(std::string text)
{
    // Example: "a\tb" is saved as "a b", so its line still splits into exactly two fields.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

void EnsureLoaded()
{
    if (g_bAltDescriptionsLoaded)
        return;
    LoadAltDescriptions();
    // Set even when nothing could be read, so a missing file is not retried on every lookup.
    g_bAltDescriptionsLoaded = true;
}

} // namespace

std::string AltDescriptionsPath() { return platform::JoinPath(GetCommonAppDataPath("BrenvikCAD"), kFileName); }

std::string DefaultAltDescriptionsPath() { return GetProgramFolder() + kFileName; }

void ParseAltDescriptions(const std::string& bytes, std::map<std::string, std::string>& entries)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without LF ends at the end of the bytes; start then passes the size and the
        // loop stops.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Drops the CR of CR LF; LF-only files read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        fields.clear();
        ccSplitString(fields, line, "\t");
        // One or three fields skip the line; a repeated key overwrites the earlier value.
        if (fields.size() == 2)
            entries[fields[0]] = fields[1];
        start = end + 1;
    }
}

std::string FormatAltDescriptions(const std::map<std::string, std::string>& entries)
{
    std::string bytes;
    for (const auto& [key, description] : entries)
        bytes += Flattened(key) + "\t" + Flattened(description) + "\r\n";
    return bytes;
}

void LoadAltDescriptions()
{
    g_AltDescriptions.clear();
    const std::string working = AltDescriptionsPath();
    std::error_code error;
    // Errors here are dropped: a failed copy leaves the read below failing and the store empty.
    if (!std::filesystem::exists(working, error)) {
        // Never over an existing file (copy_options::none fails instead).
        std::filesystem::copy_file(DefaultAltDescriptionsPath(), working, std::filesystem::copy_options::none, error);
    }
    std::string bytes;
    if (platform::ReadFileBytes(working, bytes))
        ParseAltDescriptions(bytes, g_AltDescriptions);
}

bool SaveAltDescriptions()
{
    return platform::WriteFileSafely(AltDescriptionsPath(), FormatAltDescriptions(g_AltDescriptions));
}

std::string GetAltDescription(const std::string& key)
{
    EnsureLoaded();
    const auto found = g_AltDescriptions.find(key);
    return found == g_AltDescriptions.end() ? std::string() : found->second;
}

bool HasAltDescription(const std::string& key)
{
    EnsureLoaded();
    return g_AltDescriptions.contains(key);
}

void SetAltDescription(const std::string& key, const char* text)
{
    EnsureLoaded();
    if (text)
        g_AltDescriptions[key] = text;
    else
        g_AltDescriptions.erase(key);
}
