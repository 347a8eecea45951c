#include "UiLanguage.h"

#include "platform/NumberFormat.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

UiLanguage::UiLanguage() = default;

UiLanguage::~UiLanguage() = default;

void UiLanguage::Apply(const std::string& code)
{
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(wxString::FromUTF8(code).Lower());
    const auto language = static_cast<wxLanguage>(info ? info->Language : wxLANGUAGE_ENGLISH);
    // A locale the system lacks is no error to show: the catalogue still
    // translates wx's texts, only GTK's and the dates stay as they were.
    wxLogNull quiet;
    m_locale.reset();
    m_locale = std::make_unique<wxLocale>();
    m_locale->Init(language, wxLOCALE_DONT_LOAD_DEFAULT);
    auto* translations = new wxTranslations;
    translations->SetLanguage(language);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
    platform::ResetNumericLocale();
}
