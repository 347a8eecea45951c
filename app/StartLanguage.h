#pragma once
// The language a start runs in.
//
//   D: the installation language ("DE" when the installation names none)
//   L: user INI [Configuration] "Language", default D
//   O: user INI [Configuration] "LanguageOld", default D
// L and O differ (exactly) only on the first start after a language change:
// the saved layout was made for the old language and is dropped, and O
// becomes L. A "/LNG:" switch then wins for this start; it is not compared
// with O, so the start after it finds L changed and drops the layout. The
// language of the run is written back as "Language".

#include "support/PrivateProfile.h"

#include <optional>
#include <string>

struct StartLanguage {
    std::string code;            // the language of this run
    bool resetWorkspace = false; // L and O differed: O becomes L
};

// The rule above, on L and O as read (defaults applied).
StartLanguage ChooseStartLanguage(const std::string& language, const std::string& languageOld,
                                  const std::optional<std::string>& commandLineLanguage);

// Reads D from the installation settings and L, O from the user INI file,
// chooses, and writes the result: on a reset the deletion of the profile's
// workspace and "LanguageOld" := L, then "Language" := the run's language.
StartLanguage SelectStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                  const PrivateProfile& profile,
                                  const std::optional<std::string>& commandLineLanguage);
