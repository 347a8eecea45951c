/*
 * Chooses a start's language from the installation language, the user INI's stored and previous
 * language, and a command-line code, falling back when a language file is missing.
 * ReadStartLanguage only reads. SelectStartLanguage also writes the choice back and, after a
 * language change, clears the workspace but keeps the window placement.
 */
#include "StartLanguage.h"

#include "app/Profile.h"
#include "app/WindowPlacement.h"

namespace {

constexpr const char* kConfiguration = "Configuration";
// The buffer a stored language is read into.
constexpr std::size_t kLanguageBufferSize = 256;
// Every installation ships the German file.
constexpr const char* kLastResort = "DE";

std::string Installed(const PrivateProfile& installationSettings)
{
    return installationSettings.GetString(kInstallationSection, "Language", kLastResort, kLanguageBufferSize);
}

std::string Stored(const PrivateProfile& userIni, const char* key, const std::string& installed)
{
    return userIni.GetString(kConfiguration, key, installed, kLanguageBufferSize);
}

} // namespace

StartLanguage ChooseStartLanguage(const std::string& installed, const std::string& language,
                                  const std::string& languageOld,
                                  const std::optional<std::string>& commandLineLanguage,
                                  const HasLanguageFile& hasLanguageFile)
{
    StartLanguage choice{commandLineLanguage.value_or(language), language != languageOld, std::nullopt};
    if (hasLanguageFile(choice.code))
        return choice;
    choice.refused = choice.code;
    // The refused code is skipped, so a failing L is not tried twice. For example, /LNG:FR without
    // a file and L = "NL" with a file gives code "NL" and refused "FR".
    for (const std::string& fallback : {language, installed}) {
        if (fallback != *choice.refused && hasLanguageFile(fallback)) {
            choice.code = fallback;
            return choice;
        }
    }
    // "DE" is taken without asking hasLanguageFile, so every choice ends with some code.
    choice.code = kLastResort;
    return choice;
}

StartLanguage ReadStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                const std::optional<std::string>& commandLineLanguage,
                                const HasLanguageFile& hasLanguageFile)
{
    const std::string installed = Installed(installationSettings);
    return ChooseStartLanguage(installed, Stored(userIni, "Language", installed),
                               Stored(userIni, "LanguageOld", installed), commandLineLanguage, hasLanguageFile);
}

StartLanguage SelectStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                  const PrivateProfile& profile,
                                  const std::optional<std::string>& commandLineLanguage,
                                  const HasLanguageFile& hasLanguageFile)
{
    const StartLanguage choice =
        ReadStartLanguage(installationSettings, userIni, commandLineLanguage, hasLanguageFile);
    if (choice.resetWorkspace) {
        // The window's size and place do not depend on the language: they
        // stay, as at any other start.
        const std::optional<WindowPlacement> placement = ReadWindowPlacement(profile);
        DeleteWorkspace(profile);
        if (placement)
            WriteWindowPlacement(profile, *placement);
        // LanguageOld takes L as stored, not this run's code, so after a /LNG: start the next
        // start finds L and O different and resets again.
        userIni.WriteString(kConfiguration, "LanguageOld", Stored(userIni, "Language", Installed(installationSettings)));
    }
    // Written at every start, so a refused or command-line language is replaced by the code this
    // run actually uses.
    userIni.WriteString(kConfiguration, "Language", choice.code);
    return choice;
}
