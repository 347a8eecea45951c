/*
 * Builds the catalogue pane's filter combos and tile list, and reruns the catalogue filter on
 * every change. OnInitDialog puts the list in place of its placeholder, anchors every control,
 * fills the system and view combos once and binds each combo and the search field to a refilter. A
 * refilter is hint 0 of UpdateContent. It refills the diameter, main-group and category combos,
 * keeping their selections by value, reads the final selections into FilterValues and hands the
 * matching library objects to the list. SetEntries remembers each combo's contents, so an
 * unchanged combo is not refilled.
 */
#include "CPaneDlgShapes.h"

#include "catalog/CCadObjectCategory.h"
#include "catalog/CCadObjectMaingroup.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "dialogs/DialogResource.h"
#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"
#include "panes/CLibraryListBox.h"
#include "platform/wx/WxText.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <cstdint>

namespace {

// Selects the last entry whose value is `selected`, else entry `fallback`
// (wxNOT_FOUND: none). Selecting from code sends no event.
void SelectValue(wxChoice* choice, const std::vector<ChoiceEntry>& entries, int32_t selected, int fallback)
{
    // Later matches overwrite earlier ones. With values {0, 50, 50} and `selected` 50, index 2 is
    // chosen; with no match, `fallback` stands.
    int selection = fallback;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].value == selected)
            selection = static_cast<int>(i);
    }
    choice->SetSelection(selection);
}

// The selected entry's value; `none` without a selection.
int32_t SelectedValue(const wxChoice* choice, int32_t none)
{
    const int selection = choice->GetSelection();
    if (selection == wxNOT_FOUND)
        return none;
    // SetEntries stores each value in the client data as a pointer-sized integer; this reverses
    // that cast.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(selection))));
}

// Each part converted alone: a language text may be "UTF8_" + UTF-8.
wxString AllEntry() { return "[" + ToWx(ccGetLngText("LID_ALL")) + "]"; }

} // namespace

// A GTK combo is slow to refill, and every keystroke in the search field
// comes here: a combo that holds the entries already keeps them.
void CPaneDlgShapes::SetEntries(wxChoice* choice, const std::vector<ChoiceEntry>& entries, int32_t selected,
                                int fallback)
{
    // The map entry is created empty on a combo's first use, so the first call with any entries
    // fills the combo.
    std::vector<ChoiceEntry>& shown = m_shownEntries[choice];
    if (shown != entries) {
        choice->Freeze();
        choice->Clear();
        for (const ChoiceEntry& entry : entries)
            choice->Append(entry.label, reinterpret_cast<void*>(static_cast<intptr_t>(entry.value)));
        choice->Thaw();
        shown = entries;
    }
    // Runs even when the entries stayed the same, since the wanted selection may differ.
    SelectValue(choice, entries, selected, fallback);
}

CPaneDlgShapes::CPaneDlgShapes(CBrenvikCADDoc& doc, ArticleDragHost& drag)
    : CPaneDlgBase("310"), m_doc(doc), m_drag(drag)
{
}

void CPaneDlgShapes::OnInitDialog()
{
    ccTranslateDialog(this);
    m_system = DialogControl<wxChoice>(this, IDC_SHAPES_SYSTEM);
    m_diameter = DialogControl<wxChoice>(this, IDC_SHAPES_DIAMETER);
    m_category = DialogControl<wxChoice>(this, IDC_SHAPES_CATEGORY);
    m_maingroup = DialogControl<wxChoice>(this, IDC_SHAPES_MAINGROUP);
    m_view = DialogControl<wxChoice>(this, IDC_SHAPES_VIEW);
    m_search = DialogControl<wxTextCtrl>(this, IDC_SHAPES_SEARCH);
    // The resource holds a placeholder where the tile list goes: XRC knows
    // no such control.
    wxWindow* placeholder = FindWindow(IDC_SHAPES_LIST);
    const wxRect rect = placeholder ? placeholder->GetRect() : wxRect(GetClientSize());
    // Deleted before the list is created, so the FindWindow in AddAnchor below finds the list, not
    // the placeholder, under the same id.
    delete placeholder;
    m_list = new CLibraryListBox(this, IDC_SHAPES_LIST, rect, m_drag);

    AddAnchor(IDC_SHAPES_HEADER, 0, 0, 100, 0);
    // Labels grow by 1 per cent of the width change, and their fields move by 1 and grow by 99, so
    // each pair takes the whole change. A pane 200 pixels wider gives the label 2 more pixels, and
    // moves the field 2 right while widening it by 198.
    for (const int label : {IDC_SHAPES_SYSTEM_LABEL, IDC_SHAPES_DIAMETER_LABEL, IDC_SHAPES_MAINGROUP_LABEL,
                            IDC_SHAPES_CATEGORY_LABEL, IDC_SHAPES_VIEW_LABEL})
        AddAnchor(label, 0, 0, 1, 0);
    AddAnchor(IDC_SHAPES_SEPARATOR, 0, 0, 99, 0);
    for (const int field : {IDC_SHAPES_SYSTEM, IDC_SHAPES_DIAMETER, IDC_SHAPES_MAINGROUP, IDC_SHAPES_CATEGORY,
                            IDC_SHAPES_SEARCH, IDC_SHAPES_VIEW})
        AddAnchor(field, 1, 0, 99, 0);
    AddAnchor(IDC_SHAPES_LIST, 0, 0, 100, 100);

    // Systems and views are filled only here; UpdateContent never refills them.
    FillSystems();
    FillViews();
    for (wxChoice* choice : {m_system, m_diameter, m_maingroup, m_category, m_view})
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnFilterChanged(); });
    m_search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFilterChanged(); });
}

void CPaneDlgShapes::FillSystems()
{
    std::vector<ChoiceEntry> entries{{ToWx(ccGetLngText("LID_TXT_ALLSYSTEMS")), 0}};
    for (const std::string& name : g_CadSystems.GetSortedNames()) {
        const auto found = g_CadSystems.m_Systems.find(name);
        if (found != g_CadSystems.m_Systems.end())
            entries.push_back({ToWx(name), found->second->m_nId});
    }
    SetEntries(m_system, entries, 0, 0);
}

void CPaneDlgShapes::FillViews()
{
    SetEntries(m_view,
               {{ToWx(ccGetLngText("LID_TXT_VIEW_BOTH")), 3},
                {ToWx(ccGetLngText("LID_TXT_VIEW_TOPVIEW")), 1},
                {ToWx(ccGetLngText("LID_TXT_VIEW_SITEVIEW")), 2}},
               -1, wxNOT_FOUND);
}

void CPaneDlgShapes::OnFilterChanged() { UpdateContent(nullptr, kHintEverything); }

void CPaneDlgShapes::UpdateContent(platform::DocumentListener*, int32_t hint)
{
    if (!m_list)
        return;
    // The tiles read their texts when they paint.
    if (hint == kHintRedraw)
        m_list->Refresh(false);
    if (hint != kHintEverything)
        return;
    if (m_view->GetSelection() == wxNOT_FOUND)
        m_view->SetSelection(0);
    // The selections are read before the combos are refilled, so each can be selected again by
    // value afterwards.
    const int32_t diameter = SelectedValue(m_diameter, 0);
    const int32_t category = SelectedValue(m_category, -1);
    const int32_t maingroup = SelectedValue(m_maingroup, -1);
    FilterValues filter;
    FillDiameters(diameter);
    FillMaingroups(maingroup);
    // Main groups are refilled before categories because the categories offered depend on the main
    // group. The filter goes along so FillCategories can fill its category-to-main-group map.
    FillCategories(category, maingroup, filter);
    // Read again after the refill. A diameter no longer offered leaves no selection, so it filters
    // as 0, the value of the all entry. A vanished main group or category falls back to the all
    // entry, -1.
    filter.diameter = SelectedValue(m_diameter, 0);
    filter.maingroup = SelectedValue(m_maingroup, -1);
    filter.category = SelectedValue(m_category, -1);
    // No selection lets nothing pass: no system or view has id -1.
    filter.system = SelectedValue(m_system, -1);
    filter.view = SelectedValue(m_view, -1);
    FillList(filter);
}

void CPaneDlgShapes::FillDiameters(int32_t previous)
{
    std::vector<ChoiceEntry> entries{{AllEntry(), 0}};
    for (const DiameterEntry& entry : BuildDiameterEntries(g_LibraryObjects))
        entries.push_back({ToWx(entry.label), entry.value});
    // By value: of two entries with it, the later one stays; a diameter no
    // longer offered leaves nothing selected.
    SetEntries(m_diameter, entries, previous, wxNOT_FOUND);
}

void CPaneDlgShapes::FillMaingroups(int32_t previous)
{
    std::vector<ChoiceEntry> entries{{AllEntry(), -1}};
    const std::string language = GetCurrentLanguage();
    for (const CCadObjectMaingroup* group : SortMaingroups(g_Maingroups, language))
        entries.push_back({ToWx(TextInLanguage(group->m_Names, language)), group->m_nId});
    SetEntries(m_maingroup, entries, previous, 0);
}

void CPaneDlgShapes::FillCategories(int32_t previous, int32_t maingroup, FilterValues& filter)
{
    std::vector<ChoiceEntry> entries{{AllEntry(), -1}};
    const std::string language = GetCurrentLanguage();
    for (const CCadObjectCategory* category : SortCategories(g_Categories, language, filter.categoryMaingroups)) {
        if (maingroup == -1 || category->m_nMaingroupId == maingroup)
            entries.push_back({ToWx(TextInLanguage(category->m_Names, language)), category->m_nId});
    }
    // A previous category that belongs to another main group finds no entry, so the fallback
    // selects the all entry.
    SetEntries(m_category, entries, previous, 0);
}

void CPaneDlgShapes::FillList(const FilterValues& base)
{
    FilterValues filter = base;
    const wxString typed = m_search->GetValue();
    filter.search = FromWx(typed);
    std::vector<CLibraryObject*> items;
    // A typed character the code page lacks occurs in no catalogue text.
    if (ToWx(filter.search) == typed)
        items = FilterLibraryObjects(filter, m_doc.m_nMedium, g_LibraryObjects, GetCurrentLanguage());
    // An empty vector, from a failed round trip or from no match, still replaces the tiles.
    m_list->SetItems(std::move(items));
}
