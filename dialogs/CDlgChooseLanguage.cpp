/*
 * Lists the catalogue's languages in a sorted choice, each entry carrying its language code as
 * client data, and on OK copies the chosen entry's code into m_strLanguage. OnInitDialog
 * preselects the entry whose code equals the preset m_strLanguage. If no code matches, it selects
 * the first entry. With no selection, OK leaves the dialog open.
 */
#include "CDlgChooseLanguage.h"

#include "catalog/CatalogueDatabase.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/wx/WxText.h"
#include "support/wx/ccTranslate.h"

#include <wx/button.h>
#include <wx/choice.h>

namespace {

// The code of a listed language, owned by its list entry.
class LanguageEntry : public wxClientData {
public:
    explicit LanguageEntry(std::string code) : m_code(std::move(code)) {}
    const std::string& Code() const { return m_code; }

private:
    std::string m_code;
};

// Assumes the entry at `index` was appended with a LanguageEntry. The list owns that object, so
// the returned reference lives only as long as the entry.
const std::string& EntryCode(const wxChoice& list, unsigned int index)
{
    return static_cast<const LanguageEntry*>(list.GetClientObject(index))->Code();
}

} // namespace

CDlgChooseLanguage::CDlgChooseLanguage(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_CHOOSE_LANGUAGE);
    ccTranslateDialog(this);
    m_list = DialogControl<wxChoice>(this, IDC_LANGUAGE_LIST);
    Bind(wxEVT_INIT_DIALOG, &CDlgChooseLanguage::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CDlgChooseLanguage::OnOK, this, wxID_OK);
}

void CDlgChooseLanguage::OnInitDialog(wxInitDialogEvent&)
{
    // The list is sorted: Append returns where the name went, and the entry
    // carries its code there.
    m_list->Clear();
    for (const auto& language : g_Languages) {
        if (language->m_strCode != "SI")
            m_list->Append(ToWx(language->m_strName), new LanguageEntry(language->m_strCode));
    }
    // An empty list gets no selection, so OK finds wxNOT_FOUND and does nothing.
    if (m_list->IsEmpty())
        return;
    // Stays at the first entry when the preset code is empty or not listed. For example, a preset
    // code that no catalogue language has selects entry 0.
    int selection = 0;
    for (unsigned int i = 0; i < m_list->GetCount(); ++i) {
        if (EntryCode(*m_list, i) == m_strLanguage) {
            selection = static_cast<int>(i);
            break;
        }
    }
    m_list->SetSelection(selection);
}

void CDlgChooseLanguage::OnOK(wxCommandEvent&)
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    m_strLanguage = EntryCode(*m_list, static_cast<unsigned int>(selection));
    EndDialog(wxID_OK);
}
