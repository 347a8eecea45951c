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
//
// A language without a language file beside the program is refused (every
// text would show as its raw key): the run takes L, else D, else "DE", and
// the refused code is reported so the user can be told why.

#include "support/PrivateProfile.h"

#include <functional>
#include <optional>
#include <string>

struct StartLanguage {
    std::string code;                   // the language of this run
    bool resetWorkspace = false;        // L and O differed: O becomes L
    std::optional<std::string> refused; // the wanted language had no file
};

// Whether the language file of a code is there.
using HasLanguageFile = std::function<bool(const std::string& code)>;

// The rule above, on D, L and O as read (defaults applied).
StartLanguage ChooseStartLanguage(const std::string& installed, const std::string& language,
                                  const std::string& languageOld,
                                  const std::optional<std::string>& commandLineLanguage,
                                  const HasLanguageFile& hasLanguageFile);

// Reads D from the installation settings and L, O from the user INI file and
// chooses; writes nothing (a start that hands over to a running instance).
StartLanguage ReadStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                const std::optional<std::string>& commandLineLanguage,
                                const HasLanguageFile& hasLanguageFile);

// ReadStartLanguage, then writes the result: on a reset the deletion of the
// profile's workspace (all but the window placement) and "LanguageOld" := L,
// then "Language" := the run's language.
StartLanguage SelectStartLanguage(const PrivateProfile& installationSettings, const PrivateProfile& userIni,
                                  const PrivateProfile& profile,
                                  const std::optional<std::string>& commandLineLanguage,
                                  const HasLanguageFile& hasLanguageFile);
