#pragma once
// wx's own texts (message-box buttons, file and print dialogs, date
// pickers) in the program's language rather than the desktop's: wx's
// translation catalogue of that language, the program's own language texts
// where that catalogue has no entry (see WxTextTranslations.h) and, where the
// system has it, that language's locale for GTK's texts and the date
// formats. Numbers in files and in the program's own formatting stay
// locale-free: LC_NUMERIC stays "C".

#include <memory>
#include <string>

class wxLocale;

class UiLanguage {
public:
    UiLanguage();
    ~UiLanguage();

    // `code` is the program's language ("DE", "EN", "NL", ...), whose texts
    // are loaded (g_LanguageTable).
    void Apply(const std::string& code);

private:
    std::unique_ptr<wxLocale> m_locale;
};
