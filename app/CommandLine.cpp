/*
 * Turns the program's argument list into a CommandLine in one pass, in order: a restart flag,
 * language switches, the first remaining argument as the drawing and any later ones as files not
 * opened. Matching uses ASCII only and does not depend on the locale, so file names pass through
 * byte for byte. A later valid language switch replaces an earlier one, while an invalid one is
 * dropped and is not taken for a file.
 */
#include "CommandLine.h"

#include <filesystem>
#include <string_view>

namespace {

// Matched with case ignored, so "/lng:de" counts as well.
constexpr std::string_view kLanguageSwitch = "/LNG:";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Text shorter than the prefix cannot start with it.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (AsciiUpper(text[i]) != AsciiUpper(prefix[i]))
            return false;
    }
    return true;
}

// The language of a "/LNG:" argument: the (up to) two characters after the
// prefix, when they are letters.
std::optional<std::string> LanguageOf(std::string_view argument)
{
    // The caller has matched the prefix, so the start is in range. "/LNG:" gives nullopt, "/LNG:d"
    // gives "D", and "/LNG:de-x" gives "DE", since only two characters are read.
    const std::string_view code = argument.substr(kLanguageSwitch.size(), 2);
    if (code.empty())
        return std::nullopt;
    std::string upper;
    for (const char c : code) {
        if (!IsAsciiLetter(c))
            return std::nullopt;
        upper += AsciiUpper(c);
    }
    return upper;
}

// ".." and "." are resolved by name, as a path typed in the folder reads.
std::string AbsoluteFileName(const std::string& name, const std::string& currentFolder)
{
    const std::filesystem::path path(name);
    // Empty names, absolute paths and an unknown folder are returned unchanged.
    if (name.empty() || path.is_absolute() || currentFolder.empty())
        return name;
    // Folder "/data/plans" with "../a.bv2" gives "/data/a.bv2".
    return (std::filesystem::path(currentFolder) / path).lexically_normal().string();
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& currentFolder)
{
    CommandLine result;
    // A flag rather than fileToOpen.empty(), so an empty first argument still takes the drawing's
    // place.
    bool haveFile = false;
    for (const std::string& argument : arguments) {
        // Exact and case-sensitive, unlike the language switch.
        if (argument == "--Restart") {
            result.restart = true;
        } else if (StartsWithNoCase(argument, kLanguageSwitch)) {
            if (std::optional<std::string> language = LanguageOf(argument))
                result.language = std::move(language);
        } else if (!haveFile) {
            result.fileToOpen = AbsoluteFileName(argument, currentFolder);
            haveFile = true;
        } else {
            result.filesNotOpened.push_back(AbsoluteFileName(argument, currentFolder));
        }
    }
    return result;
}
