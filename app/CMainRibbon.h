#pragma once
// The main window's ribbon, built in code from the ribbon model.
//
// Labels are the texts of their language keys in the language current when
// the ribbon is built; TranslateRibbon sets them again from the language now
// current. Each button keeps its key, so translating again is harmless. Buttons send their command ids to the top-level window as
// menu commands; toggle buttons and enabled states follow the commands'
// update-UI. The first tab stands for the application button: choosing it
// sends ID_APP_MENU instead of showing a page. The about command is the
// ribbon's help button at the right end of the tab row; the style menu,
// which the tab row cannot hold, is a panel of the view tab. There are no
// key tips; Alt+F opens the application menu (the main frame's accelerator).

#include "app/RibbonModel.h"

#include <wx/clntdata.h>
#include <wx/ribbon/bar.h>

#include <map>
#include <string>

class RibbonArt;
class wxMenu;
class wxRibbonButtonBar;
class wxRibbonButtonBarEvent;

// What a ribbon button keeps: its model item and the label it shows.
class RibbonButtonData : public wxClientData {
public:
    explicit RibbonButtonData(const RibbonItem& item) : m_item(item) {}
    const RibbonItem& Item() const { return m_item; }
    const wxString& Label() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }

private:
    const RibbonItem& m_item;
    wxString m_label;
};

class CMainRibbon : public wxRibbonBar {
public:
    // `model` must outlive the ribbon.
    CMainRibbon(wxWindow* parent, const RibbonModel& model);

    // Every page, panel and button label becomes the text of its key.
    void TranslateRibbon();

    // The menu of a drop-down or hybrid button's sub-items, translated; a
    // label is a disabled entry. The caller owns it.
    static wxMenu* BuildItemMenu(const RibbonItem& item);

    wxRibbonPage* ApplicationPage() const { return m_applicationPage; }
    // How the ribbon draws; the ribbon owns it.
    RibbonArt& Art() const { return *m_art; }
    // The language key of a page or panel ("" for the application page).
    std::string KeyOf(const wxWindow* pageOrPanel) const;

private:
    // The buttons keep references to the model's items.
    void AddItems(wxRibbonButtonBar* bar, const std::vector<RibbonItem>& items);
    void AddItem(wxRibbonButtonBar* bar, const RibbonItem& item);
    void SendCommand(int id);
    void OnButtonClicked(wxRibbonButtonBarEvent& event);
    void OnDropdownClicked(wxRibbonButtonBarEvent& event);
    void OnPageChanging(wxRibbonBarEvent& event);

    RibbonArt* m_art = nullptr;
    wxRibbonPage* m_applicationPage = nullptr;
    std::map<const wxWindow*, std::string> m_keys; // pages and panels
};
