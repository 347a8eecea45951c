#include "AltDescriptions.h"

#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"
#include "support/ccText.h"

#include <filesystem>
#include <vector>

std::map<std::string, std::string> g_AltDescriptions;
bool g_bAltDescriptionsLoaded = false;

namespace {

constexpr const char* kFileName = "AltDesc.tab";

std::string Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

// A backslash before any other byte is kept as it stands: files written
// before the escapes may hold plain backslashes.
std::string Unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == '\\' || next == 't' || next == 'r' || next == 'n')) {
            out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void EnsureLoaded()
{
    if (g_bAltDescriptionsLoaded)
        return;
    LoadAltDescriptions();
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
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        fields.clear();
        ccSplitString(fields, line, "\t");
        if (fields.size() == 2)
            entries[Unescape(fields[0])] = Unescape(fields[1]);
        start = end + 1;
    }
}

std::string FormatAltDescriptions(const std::map<std::string, std::string>& entries)
{
    std::string bytes;
    for (const auto& [key, description] : entries)
        bytes += Escape(key) + "\t" + Escape(description) + "\r\n";
    return bytes;
}

void LoadAltDescriptions()
{
    g_AltDescriptions.clear();
    const std::string working = AltDescriptionsPath();
    std::error_code error;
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
