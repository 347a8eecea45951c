/*
 * Builds the ribbon from a RibbonModel. An application page comes first (page 0), then one page
 * per model page, each with panels holding one button bar apiece; model page index 1 also gets a
 * panel for the style item. Each button carries a RibbonButtonData with its model item and shown
 * label, and m_keys maps pages and panels to their language keys; TranslateRibbon walks the same
 * structure to relabel. Clicks become wxEVT_MENU events at the top-level window. Drop-down arrows
 * pop up BuildItemMenu, and choosing the application page is vetoed and turned into ID_APP_MENU.
 */
#include "CMainRibbon.h"

#include "app/CommandIds.h"
#include "app/CommandImages.h"
#include "app/LanguageText.h"
#include "app/RibbonArt.h"

#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <memory>

namespace {

// Pixel size of the ribbon buttons' bitmaps.
constexpr int kLargeIcon = 32;
// The style menu goes to the view tab, the second one.
constexpr std::size_t kStylePage = 1;

// Label and any other kind not listed become normal buttons.
wxRibbonButtonKind ButtonKind(RibbonItemKind kind)
{
    switch (kind) {
    case RibbonItemKind::Toggle: return wxRIBBON_BUTTON_TOGGLE;
    case RibbonItemKind::Hybrid: return wxRIBBON_BUTTON_HYBRID;
    case RibbonItemKind::Dropdown: return wxRIBBON_BUTTON_DROPDOWN;
    default: return wxRIBBON_BUTTON_NORMAL;
    }
}

// Null when the button's client object is not a RibbonButtonData.
RibbonButtonData* DataOf(wxRibbonButtonBar* bar, int id)
{
    return dynamic_cast<RibbonButtonData*>(bar->GetItemClientObject(bar->GetItemById(id)));
}

} // namespace

CMainRibbon::CMainRibbon(wxWindow* parent, const RibbonModel& model)
    : wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_SHOW_HELP_BUTTON)
{
    m_art = new RibbonArt;
    SetArtProvider(m_art);
    // Created first, so it is page 0. Example: with model pages A and B, A is ribbon page 1 and B
    // is page 2; kStylePage (model index 1) puts the style panel on page 2.
    m_applicationPage = new wxRibbonPage(this, wxID_ANY, kApplicationMenuName);
    for (std::size_t p = 0; p < model.pages.size(); ++p) {
        const RibbonPage& pageModel = model.pages[p];
        auto* page = new wxRibbonPage(this, wxID_ANY, LanguageText(pageModel.key));
        // Only pages and panels are recorded here; buttons keep their keys in their client data.
        m_keys[page] = pageModel.key;
        for (const RibbonPanel& panelModel : pageModel.panels) {
            auto* panel = new wxRibbonPanel(page, wxID_ANY, LanguageText(panelModel.key), wxNullBitmap, wxDefaultPosition,
                                            wxDefaultSize, wxRIBBON_PANEL_NO_AUTO_MINIMISE);
            m_keys[panel] = panelModel.key;
            AddItems(new wxRibbonButtonBar(panel), panelModel.items);
        }
        // The style panel follows that page's own panels.
        if (p == kStylePage) {
            auto* panel = new wxRibbonPanel(page, wxID_ANY, LanguageText(model.style.key), wxNullBitmap, wxDefaultPosition,
                                            wxDefaultSize, wxRIBBON_PANEL_NO_AUTO_MINIMISE);
            m_keys[panel] = model.style.key;
            AddItem(new wxRibbonButtonBar(panel), model.style);
        }
    }
    Realize();
    // Page 1 is the first model page; page 0 is the application page.
    SetActivePage(1);

    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainRibbon::OnButtonClicked, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainRibbon::OnDropdownClicked, this);
    Bind(wxEVT_RIBBONBAR_PAGE_CHANGING, &CMainRibbon::OnPageChanging, this);
    // The about id is copied into the lambda, so the model is not read when the help button is
    // clicked.
    Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this, about = model.aboutId](wxRibbonBarEvent&) { SendCommand(about); });
}

void CMainRibbon::AddItems(wxRibbonButtonBar* bar, const std::vector<RibbonItem>& items)
{
    for (const RibbonItem& item : items)
        AddItem(bar, item);
}

void CMainRibbon::AddItem(wxRibbonButtonBar* bar, const RibbonItem& item)
{
    // Built in the current language: measuring every button once more for
    // its translation would cost the start more than building it did.
    const wxString label = LanguageText(item.key);
    wxRibbonButtonBarButtonBase* button =
        bar->AddButton(item.id, label, CommandBitmap(item.id, kLargeIcon), wxString(), ButtonKind(item.kind));
    auto* data = new RibbonButtonData(item);
    // The shown label is stored with the button, so TranslateRibbon can compare against it without
    // asking the bar.
    data->SetLabel(label);
    bar->SetItemClientObject(button, data);
}

void CMainRibbon::TranslateRibbon()
{
    // Only changed labels are set: each one measures its button again, and
    // the layout is redone only when something changed.
    bool changed = false;
    const auto relabel = [&changed](wxWindow* window, const wxString& text) {
        if (window->GetLabel() == text)
            return;
        window->SetLabel(text);
        changed = true;
    };
    for (size_t p = 0; p < GetPageCount(); ++p) {
        wxRibbonPage* page = GetPage(static_cast<int>(p));
        // The application page has no key in m_keys, so it is skipped.
        if (page == m_applicationPage)
            continue;
        relabel(page, LanguageText(KeyOf(page)));
        for (wxWindow* panelWindow : page->GetChildren()) {
            auto* panel = dynamic_cast<wxRibbonPanel*>(panelWindow);
            if (!panel)
                continue;
            relabel(panel, LanguageText(KeyOf(panel)));
            for (wxWindow* child : panel->GetChildren()) {
                auto* bar = dynamic_cast<wxRibbonButtonBar*>(child);
                if (!bar)
                    continue;
                bool barChanged = false;
                // Buttons without RibbonButtonData, and buttons whose text has not changed, are
                // left alone.
                for (size_t b = 0; b < bar->GetButtonCount(); ++b) {
                    const int id = bar->GetItemId(bar->GetItem(b));
                    RibbonButtonData* data = DataOf(bar, id);
                    const wxString text = data ? LanguageText(data->Item().key) : wxString();
                    if (!data || data->Label() == text)
                        continue;
                    data->SetLabel(text);
                    bar->SetButtonText(id, text);
                    barChanged = true;
                }
                // Each changed bar is realized on its own; the whole ribbon is realized only if
                // something changed anywhere.
                if (barChanged)
                    bar->Realize();
                changed = changed || barChanged;
            }
        }
    }
    if (!changed)
        return;
    Realize();
    Refresh();
}

wxMenu* CMainRibbon::BuildItemMenu(const RibbonItem& item)
{
    auto* menu = new wxMenu;
    for (const RibbonItem& sub : item.subItems) {
        const wxString label = LanguageText(sub.key);
        // A label sub-item becomes a disabled entry. Under a Dropdown item the others are radio
        // items; under any other kind they are plain entries.
        if (sub.kind == RibbonItemKind::Label)
            menu->Append(wxID_ANY, label)->Enable(false);
        else if (item.kind == RibbonItemKind::Dropdown)
            menu->AppendRadioItem(sub.id, label);
        else
            menu->Append(sub.id, label);
    }
    return menu;
}

std::string CMainRibbon::KeyOf(const wxWindow* pageOrPanel) const
{
    const auto found = m_keys.find(pageOrPanel);
    // An empty string for any window that is not in m_keys.
    return found == m_keys.end() ? std::string() : found->second;
}

void CMainRibbon::SendCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    // The event goes to the top-level window's handler, which for the main frame is its OnCommand,
    // and only falls back to the ribbon itself when there is no top-level parent.
    wxWindow* target = wxGetTopLevelParent(this);
    (target ? target : this)->GetEventHandler()->ProcessEvent(command);
}

void CMainRibbon::OnButtonClicked(wxRibbonButtonBarEvent& event)
{
    SendCommand(event.GetId());
}

void CMainRibbon::OnDropdownClicked(wxRibbonButtonBarEvent& event)
{
    RibbonButtonData* data = DataOf(event.GetBar(), event.GetId());
    // A drop-down with no data or no sub-items shows nothing.
    if (!data || data->Item().subItems.empty())
        return;
    std::unique_ptr<wxMenu> menu(BuildItemMenu(data->Item()));
    event.PopupMenu(menu.get());
}

void CMainRibbon::OnPageChanging(wxRibbonBarEvent& event)
{
    if (event.GetPage() != m_applicationPage)
        return;
    // The veto keeps the application page from ever becoming the active page.
    event.Veto();
    SendCommand(ID_APP_MENU);
}
