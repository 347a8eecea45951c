#pragma once
// The ribbon as data: the tabs, panels and buttons of the main window, the
// application menu ("Datei"), the quick-access commands and the style menu.
// Every text is a language key; the ribbon shows its text (ccGetLngText).
// CMainRibbon builds the window from this table.

#include <string>
#include <vector>

enum class RibbonItemKind {
    Button,   // runs its command
    Toggle,   // a check box: its state follows the command's update-UI
    Hybrid,   // runs its command; its arrow opens the sub-items
    Dropdown, // opens the sub-items
    Label,    // a caption among sub-items
};

struct RibbonItem {
    std::string key;
    int id = 0; // 0 for a label; a drop-down's id sends no command
    RibbonItemKind kind = RibbonItemKind::Button;
    std::vector<RibbonItem> subItems;
};

struct RibbonPanel {
    std::string key;
    std::vector<RibbonItem> items;
};

struct RibbonPage {
    std::string key;
    std::vector<RibbonPanel> panels;
};

struct RibbonModel {
    // The application menu: its items, the buttons at its bottom and the
    // caption of its recent-files list.
    std::vector<RibbonItem> applicationMenu;
    std::vector<RibbonItem> applicationMenuBottom;
    std::string recentFilesCaption;
    // The quick-access commands; the key gives the tool tip.
    std::vector<RibbonItem> quickAccess;
    // The look choice (a drop-down with the four styles) and the about
    // command, at the right end of the tab row.
    RibbonItem style;
    int aboutId = 0;
    std::vector<RibbonPage> pages;
};

// The program's ribbon.
const RibbonModel& GetRibbonModel();

// The name of the application menu's tab; no key, shown as it stands.
inline constexpr const char* kApplicationMenuName = "Datei";

// Every command id the ribbon, its menus and the quick-access bar send.
std::vector<int> RibbonCommandIds(const RibbonModel& model);
