#include "FallbackTranslationsLoader.h"

#include <utility>
#include <wx/arrstr.h>

FallbackTranslationsLoader::FallbackTranslationsLoader(const wxString& language, std::string moBytes)
    : m_language(language), m_moBytes(std::move(moBytes))
{
}

wxMsgCatalog* FallbackTranslationsLoader::LoadCatalog(const wxString& domain, const wxString& lang)
{
    if (domain != kDomain)
        return wxFileTranslationsLoader::LoadCatalog(domain, lang);
    // wx asks for variants of the language ("de_DE.UTF-8", "de_DE", "de");
    // the catalogue serves the one language it was made for, whichever.
    return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_moBytes.data(), m_moBytes.size()),
                                        domain);
}

wxArrayString FallbackTranslationsLoader::GetAvailableTranslations(const wxString& domain) const
{
    if (domain != kDomain)
        return wxFileTranslationsLoader::GetAvailableTranslations(domain);
    wxArrayString languages;
    languages.push_back(m_language);
    return languages;
}
