#include "StartLanguage.h"

#include "app/Profile.h"

namespace {

constexpr const char* kConfiguration = "Configuration";
// The buffer a stored language is read into.
constexpr std::size_t kLanguageBufferSize = 256;

} // namespace

StartLanguage ChooseStartLanguage(const std::string& language, const std::string& languageOld,
                                  const std::optional<std::string>& commandLineLanguage)
{
    return {commandLineLanguage.value_or(language), language != languageOld};
}

StartLanguage SelectStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                  const PrivateProfile& profile,
                                  const std::optional<std::string>& commandLineLanguage)
{
    const std::string installed = installationSettings.GetString(kInstallationSection, "Language", "DE",
                                                                 kLanguageBufferSize);
    const std::string language = userIni.GetString(kConfiguration, "Language", installed, kLanguageBufferSize);
    const std::string languageOld = userIni.GetString(kConfiguration, "LanguageOld", installed, kLanguageBufferSize);
    const StartLanguage choice = ChooseStartLanguage(language, languageOld, commandLineLanguage);
    if (choice.resetWorkspace) {
        DeleteWorkspace(profile);
        userIni.WriteString(kConfiguration, "LanguageOld", language);
    }
    userIni.WriteString(kConfiguration, "Language", choice.code);
    return choice;
}
