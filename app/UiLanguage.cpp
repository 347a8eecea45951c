#include "UiLanguage.h"

#include "app/WxTextTranslations.h"
#include "platform/MoCatalogue.h"
#include "platform/NumberFormat.h"
#include "platform/wx/FallbackTranslationsLoader.h"
#include "support/ccLanguage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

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
    translations->SetLoader(new FallbackTranslationsLoader(
        wxUILocale::GetLanguageCanonicalName(language), platform::BuildMoCatalogue(WxTextTranslations(g_LanguageTable))));
    // Ours first: wx searches the catalogue added last first, so its own texts win.
    translations->AddCatalog(FallbackTranslationsLoader::kDomain);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
    platform::ResetNumericLocale();
}
