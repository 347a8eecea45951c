/*
 * Lists catalogue entries, either library objects or other articles, and lets the user edit the
 * alternate description for the selected entry's order number. The descriptions live in a global
 * store that is loaded from file once. Each edit changes that store at once and calls the
 * descriptionsChanged callback. OK writes the store back to file, and Cancel reloads it from file,
 * undoing this dialog's edits. The list holds raw pointers: library objects are copied into
 * records owned by m_Records, while other articles point into g_Articles.
 */
#include "CDlgAltBezeichnungen.h"

#include "dialogs/CDlgModifyAltBezeichnung.h"
#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/CatalogueFilter.h"
#include "platform/IUi.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/button.h>

namespace {

constexpr int kSourceIds[] = {IDC_ALTCAPS_LIBRARYOBJECTS, IDC_ALTCAPS_OTHER_ARTICLES};

} // namespace

CDlgAltBezeichnungen::CDlgAltBezeichnungen(wxWindow* parent, std::function<void()> descriptionsChanged)
    : m_list(IDC_ALTCAPS_MODIFY), m_descriptionsChanged(std::move(descriptionsChanged))
{
    LoadDialogResource(this, parent, IDD_ALT_DESCRIPTIONS);
    ccTranslateDialog(this);
    // OK writes the whole store: it must hold the file's entries even when
    // no row asked for one.
    if (!g_bAltDescriptionsLoaded) {
        LoadAltDescriptions();
        g_bAltDescriptionsLoaded = true;
    }
    SetUpList(m_list, IDC_ALTCAPS_LIST,
              {{IDC_ALTCAPS_LIST, "LTRB"}, {IDC_ALTCAPS_MODIFY, "TR"}, {wxID_OK, "RB"}, {wxID_CANCEL, "RB"}},
              "AltBezeichnungen");
    SetRadioGroup(this, kSourceIds, m_nSource);
    OnLibraryObjects();
    RestoreSize();

    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnLibraryObjects(); }, IDC_ALTCAPS_LIBRARYOBJECTS);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnOtherArticles(); }, IDC_ALTCAPS_OTHER_ARTICLES);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnModify(); }, IDC_ALTCAPS_MODIFY);
    Bind(wxEVT_BUTTON, &CDlgAltBezeichnungen::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CDlgAltBezeichnungen::OnCancel, this, wxID_CANCEL);
}

void CDlgAltBezeichnungen::Clear()
{
    // The list is emptied before the records it points at are freed.
    m_list.RemoveAllEntries();
    m_Records.clear();
}

void CDlgAltBezeichnungen::OnLibraryObjects()
{
    Clear();
    m_nSource = kLibraryObjects;
    for (const auto& library : g_LibraryObjects) {
        auto record = std::make_unique<CCadObjectArticle>();
        // The copies carry only the order number and the captions, with id 0.
        record->m_nId = 0;
        record->m_strOrderNumber = library->m_strOrderNumber;
        record->m_Captions = library->m_Captions;
        m_list.AddEntry(record.get());
        m_Records.push_back(std::move(record));
    }
}

void CDlgAltBezeichnungen::OnOtherArticles()
{
    Clear();
    m_nSource = kOtherArticles;
    // No copies are made here; the entries point at the global articles.
    for (const auto& article : g_Articles)
        m_list.AddEntry(article.get());
}

void CDlgAltBezeichnungen::OnModify()
{
    void* data = m_list.GetSelectedEntryData();
    if (!data)
        return;
    const auto& record = *static_cast<const CCadObjectArticle*>(data);
    CDlgModifyAltBezeichnung editor(this);
    editor.m_strOrderNumber = record.m_strOrderNumber;
    editor.m_strCaption = TextInLanguage(record.m_Captions, GetCurrentLanguage());
    editor.m_strAlternate = GetAltDescription(record.m_strOrderNumber);
    if (editor.ShowModal() != wxID_OK)
        return;
    // An empty text is passed as null rather than as an empty string.
    SetAltDescription(record.m_strOrderNumber, editor.m_strAlternate.empty() ? nullptr : editor.m_strAlternate.c_str());
    m_list.RedrawEntry(data);
    m_descriptionsChanged();
}

void CDlgAltBezeichnungen::OnOK(wxCommandEvent&)
{
    // When the save fails, the dialog stays open with the message, so the in-memory edits are
    // kept.
    if (!SaveAltDescriptions()) {
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_ALTDESC_SAVE_FAILED"), platform::UiButtons::Ok,
                                  platform::UiIcon::Error);
        return;
    }
    EndModal(wxID_OK);
}

void CDlgAltBezeichnungen::OnCancel(wxCommandEvent&)
{
    // Restores the store from file and notifies again, since edits made here were already
    // announced.
    LoadAltDescriptions();
    m_descriptionsChanged();
    EndModal(wxID_CANCEL);
}
