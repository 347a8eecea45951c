#pragma once
// The alternative descriptions (dialog resource 337): the catalogue's
// library objects or its other articles with the planner's own description
// of each, keyed by order number, so a library object and an article with
// the same order number share one. Modify edits the description of the
// selected row straight in the store; OK writes the store's file (a failed
// write is reported and the dialog stays open), Cancel reads the file again
// and so drops the edits. Whoever shows the descriptions elsewhere (lists,
// catalogue tiles) hears of each change of the store: a description changed
// by Modify's OK, and the file read again by Cancel.

#include "dialogs/CListAltDescriptions.h"
#include "dialogs/CSizedListDialog.h"

#include "catalog/CCadObjectArticle.h"

#include <functional>
#include <memory>
#include <vector>

class CDlgAltBezeichnungen : public CSizedListDialog {
public:
    static constexpr int kLibraryObjects = 0;
    static constexpr int kOtherArticles = 1;

    CDlgAltBezeichnungen(wxWindow* parent, std::function<void()> descriptionsChanged);

    // 0 library objects, 1 other articles.
    int m_nSource = kLibraryObjects;

    CListAltDescriptions& List() { return m_list; }

    // Refill the list.
    void OnLibraryObjects();
    void OnOtherArticles();
    // The editor for the one selected row; nothing without exactly one.
    void OnModify();

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void Clear();

    // Records made for the library objects, which are no articles.
    std::vector<std::unique_ptr<CCadObjectArticle>> m_Records;
    CListAltDescriptions m_list;
    std::function<void()> m_descriptionsChanged;
};
