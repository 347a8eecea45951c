#pragma once
// The catalogue pane's dialog (template 310): filters for product system,
// nominal diameter, main group, category and view kind and a search text
// over the catalogue's library objects, and the matching objects as tiles
// (CLibraryListBox) from which the user drags an article into the drawing.
// The filter rules are catalog/CatalogueFilter's; this dialog only fills
// the combos and the list with their results.

#include "panes/CPaneDlgBase.h"
#include "panes/IPaneContent.h"

#include "catalog/CatalogueFilter.h"

#include <wx/string.h>

#include <map>
#include <vector>

class ArticleDragHost;
class CBrenvikCADDoc;
class CLibraryListBox;
class wxChoice;
class wxTextCtrl;

// The controls of template 310.
inline constexpr int IDC_SHAPES_HEADER = 1024;
inline constexpr int IDC_SHAPES_PICTURE = 1023;
inline constexpr int IDC_SHAPES_SYSTEM_LABEL = 1003;
inline constexpr int IDC_SHAPES_SYSTEM = 1004;
inline constexpr int IDC_SHAPES_DIAMETER_LABEL = 1002;
inline constexpr int IDC_SHAPES_DIAMETER = 1005;
inline constexpr int IDC_SHAPES_MAINGROUP_LABEL = 1001;
inline constexpr int IDC_SHAPES_MAINGROUP = 1006;
inline constexpr int IDC_SHAPES_CATEGORY_LABEL = 1000;
inline constexpr int IDC_SHAPES_CATEGORY = 1007;
inline constexpr int IDC_SHAPES_SEARCH = 1012;
inline constexpr int IDC_SHAPES_SEPARATOR = 1027;
inline constexpr int IDC_SHAPES_VIEW_LABEL = 1008;
inline constexpr int IDC_SHAPES_VIEW = 1010;
inline constexpr int IDC_SHAPES_LIST = 1009;

struct ChoiceEntry {
    wxString label;
    int32_t value;  // the client data
    friend bool operator==(const ChoiceEntry&, const ChoiceEntry&) = default;
};

class CPaneDlgShapes final : public CPaneDlgBase, public IPaneContent {
public:
    // `doc`: the drawing whose medium decides which articles suit it;
    // `drag`: where a tile's press starts the drag of its article (both
    // must outlive the pane).
    CPaneDlgShapes(CBrenvikCADDoc& doc, ArticleDragHost& drag);

    // Hint 0 refills the diameter, main-group and category filters
    // (selections survive by value) and the tiles; hint 1 repaints the
    // tiles (a changed text); other hints do nothing.
    void UpdateContent(platform::DocumentListener* sender, int32_t hint) override;

    CLibraryListBox& List() { return *m_list; }

private:
    void OnInitDialog() override;
    void OnFilterChanged();
    // Puts `entries` into `choice` unless it holds them, and selects the
    // last entry whose value is `selected`, else entry `fallback`
    // (wxNOT_FOUND: none).
    void SetEntries(wxChoice* choice, const std::vector<ChoiceEntry>& entries, int32_t selected, int fallback);
    void FillSystems();
    void FillViews();
    void FillDiameters(int32_t previous);
    void FillMaingroups(int32_t previous);
    // Lists the categories of `maingroup` (all for -1); fills the filter's
    // category -> main group map.
    void FillCategories(int32_t previous, int32_t maingroup, FilterValues& filter);
    void FillList(const FilterValues& filter);

    CBrenvikCADDoc& m_doc;
    ArticleDragHost& m_drag;
    wxChoice* m_system = nullptr;
    wxChoice* m_diameter = nullptr;
    wxChoice* m_category = nullptr;
    wxChoice* m_maingroup = nullptr;
    CLibraryListBox* m_list = nullptr;
    wxChoice* m_view = nullptr;
    wxTextCtrl* m_search = nullptr;
    // What each combo holds, as last put there.
    std::map<const wxChoice*, std::vector<ChoiceEntry>> m_shownEntries;
};
