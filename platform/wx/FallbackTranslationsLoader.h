#pragma once
// wx's translation loader plus one catalogue of our own: texts for wx's
// English originals, given as .mo bytes, under the domain kDomain and for the
// one language given. Every other domain loads from wx's catalogue files as
// before.
//
// wxTranslations searches the catalogue added last first: add kDomain before
// wx's standard catalogue, and wx's own translations win while ours fill only
// what wx's catalogue lacks (or all, where the language has none).

#include <string>
#include <wx/translation.h>

class FallbackTranslationsLoader final : public wxFileTranslationsLoader {
public:
    static constexpr const char* kDomain = "program-wx-texts";

    // `language` as wxTranslations names it (canonical, "de_DE").
    FallbackTranslationsLoader(const wxString& language, std::string moBytes);

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override;
    wxArrayString GetAvailableTranslations(const wxString& domain) const override;

private:
    wxString m_language;
    std::string m_moBytes;
};
