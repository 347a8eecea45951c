/*
 * Describes the whole ribbon as data: the application menu and its bottom row, the quick-access
 * bar, the style drop-down, the about command, and the pages with their panels. The model is built
 * once and shared through GetRibbonModel. Each item holds a language key, a command id, a kind and
 * optional sub-items. RibbonCommandIds walks every part in a fixed order and collects the ids that
 * issue commands, which is the list the frame needs to know.
 */
#include "RibbonModel.h"

#include "app/CommandIds.h"

namespace {

using Kind = RibbonItemKind;

RibbonModel MakeModel()
{
    RibbonModel model;
    // This menu uses the _EXT ids for new, open and save, while the quick-access bar uses the
    // plain ones, so both sets are collected. Print is a hybrid: its own id prints, and its
    // sub-items start with a label of id 0 that is never collected.
    model.applicationMenu = {
        {"MENU_FILE_NEW", ID_FILE_NEW_EXT, Kind::Button, {}},
        {"MENU_FILE_OPEN", ID_FILE_OPEN_EXT, Kind::Button, {}},
        {"MENU_FILE_SAVE", ID_FILE_SAVE_EXT, Kind::Button, {}},
        {"MENU_FILE_SAVE_AS", ID_FILE_SAVE_AS, Kind::Button, {}},
        {"MENU_FILE_PRINT",
         ID_FILE_PRINT,
         Kind::Hybrid,
         {
             {"LID_RIB_PRINTCAPTION", 0, Kind::Label, {}},
             {"LID_RIB_QUICKPRINT", ID_FILE_PRINT_DIRECT, Kind::Button, {}},
             {"MENU_FILE_PAGE_PREVIEW", ID_FILE_PRINT_PREVIEW, Kind::Button, {}},
             {"MENU_FILE_PAGE_SETUP", ID_PRINT_PROPERTIES, Kind::Button, {}},
             {"MENU_FILE_PRINTER_SETUP", ID_FILE_PRINT_SETUP, Kind::Button, {}},
         }},
    };
    // The bottom row collects exactly like the menu above it.
    model.applicationMenuBottom = {
        {"MENU_EXTRAS_OPTIONS", ID_APP_SETTINGS, Kind::Button, {}},
        {"MENU_EXTRAS_LANGUAGE", ID_APP_LANGUAGE, Kind::Button, {}},
        {"MENU_FILE_EXIT", ID_APP_EXIT, Kind::Button, {}},
    };
    // Only the caption key is kept; the model holds no recent entries.
    model.recentFilesCaption = "LID_MRU_CAPTION";
    // Quick print also sits in the print submenu with the same id, so RibbonCommandIds returns
    // ID_FILE_PRINT_DIRECT twice.
    model.quickAccess = {
        {"MENU_FILE_NEW", ID_FILE_NEW, Kind::Button, {}},
        {"MENU_FILE_OPEN", ID_FILE_OPEN, Kind::Button, {}},
        {"MENU_FILE_SAVE", ID_FILE_SAVE, Kind::Button, {}},
        {"LID_RIB_QUICKPRINT", ID_FILE_PRINT_DIRECT, Kind::Button, {}},
    };
    // The drop-down's own id opens the list and is skipped by CollectIds; only the four looks
    // below it are collected.
    model.style = {"LID_RIB_STYLE",
                   ID_APP_STYLE_MENU,
                   Kind::Dropdown,
                   {
                       {"LID_RIB_STYLE_BLUE", ID_VIEW_APPLOOK_OFF_2007_BLUE, Kind::Button, {}},
                       {"LID_RIB_STYLE_BLACK", ID_VIEW_APPLOOK_OFF_2007_BLACK, Kind::Button, {}},
                       {"LID_RIB_STYLE_SILVER", ID_VIEW_APPLOOK_OFF_2007_SILVER, Kind::Button, {}},
                       {"LID_RIB_STYLE_AQUA", ID_VIEW_APPLOOK_OFF_2007_AQUA, Kind::Button, {}},
                   }};
    // The about command is held as a bare id, not as an item, and is appended on its own.
    model.aboutId = ID_APP_ABOUT;

    // Pages hold panels, and panels hold items. The view page's display and window items are
    // toggles, so they show checked states.
    model.pages = {
        {"MENU_START",
         {
             {"LID_PANEL_PROJECT", {{"LID_RIB_PROPERTIES", ID_EDIT_PROPERTIES, Kind::Button, {}}}},
             {"LID_PANEL_ACTION",
              {
                  {"LID_TT_UNDO", ID_EDIT_UNDO, Kind::Button, {}},
                  {"LID_TT_REDO", ID_EDIT_REDO, Kind::Button, {}},
              }},
             {"LID_PANEL_CLIBBOARD",
              {
                  {"MENU_EDIT_PASTE", ID_EDIT_PASTE, Kind::Button, {}},
                  {"MENU_EDIT_CUT", ID_EDIT_CUT, Kind::Button, {}},
                  {"MENU_EDIT_COPY", ID_EDIT_COPY, Kind::Button, {}},
                  {"MENU_EDIT_DELETE", ID_OBJECT_DELETE, Kind::Button, {}},
                  {"LID_RIB_COPY_EMF", ID_BLUEPRINT_COPY, Kind::Button, {}},
                  {"LID_RIB_COPY_BMP", ID_VIEW_RECT_TO_CLIPBOARD, Kind::Button, {}},
              }},
             {"LID_PANEL_OBJECT",
              {
                  {"MENU_OBJECT_ROTATE", ID_OBJECT_ROTATE, Kind::Button, {}},
                  {"LID_RIB_FLIP_LEFT", ID_OBJECT_ROTATE_LEFT, Kind::Button, {}},
                  {"LID_RIB_FLIP_RIGHT", ID_OBJECT_ROTATE_RIGHT, Kind::Button, {}},
                  {"LID_RIB_PROPERTIES", ID_OBJECT_PROPERTIES, Kind::Button, {}},
                  {"LID_RIB_MIRROR_HORIZ", ID_OBJECT_MIRROR_HORZ, Kind::Button, {}},
                  {"LID_RIB_MIRROR_VERT", ID_OBJECT_MIRROR_VERT, Kind::Button, {}},
                  {"LID_RIB_INSERT_TEXT", ID_TEXT_NEW, Kind::Button, {}},
              }},
         }},
        {"MENU_VIEW",
         {
             {"LID_PANEL_DISPLAY",
              {
                  {"LID_RIB_DISPLAY_CAPTION", ID_TOGGLE_DESCRIPTION, Kind::Toggle, {}},
                  {"LID_RIB_DISPLAY_CONNECTIONS", ID_TOGGLE_CONNECTIONSPOINTS, Kind::Toggle, {}},
                  {"LID_TT_MEASUREMENT", ID_MODE_BEMASSUNG, Kind::Toggle, {}},
                  {"LID_RIB_DISPLAY_NUMBERS", ID_TOGGLE_NR, Kind::Toggle, {}},
                  {"LID_RIB_DISPLAY_INFOBOX", ID_TOGGLE_INFOBOXES, Kind::Toggle, {}},
              }},
             {"LID_PANEL_ZOOM",
              {
                  {"LID_TT_ZOOM_RECTANGLE", ID_ZOOM_WINDOW, Kind::Button, {}},
                  {"LID_TT_SHOW_ALL", ID_ZOOM_FIT, Kind::Button, {}},
                  {"LID_TT_ZOOM_BIGGER", ID_ZOOM_IN, Kind::Button, {}},
                  {"LID_TT_ZOOM_SMALLER", ID_ZOOM_OUT, Kind::Button, {}},
              }},
             {"LID_PANEL_WINDOW",
              {
                  {"LID_RIB_WINDOW_OBJECTS", ID_VIEW_SHAPES, Kind::Toggle, {}},
                  {"LID_TT_PIECELIST", ID_VIEW_PARTS, Kind::Toggle, {}},
                  {"LID_RIB_WINDOW_CONNECTIONS", ID_VIEW_CONNECTIONS, Kind::Toggle, {}},
              }},
         }},
        {"MENU_EXTRAS",
         {
             {"LID_PANEL_EXPORT", {{"LID_RIB_EXPORT_DXT", ID_DXF_SAVE_AS, Kind::Button, {}}}},
             {"LID_PANEL_MAIL",
              {
                  {"LID_RIB_MAIL_QUERY", ID_MAIL_INQUIRY, Kind::Button, {}},
                  {"LID_RIB_MAIL_SUPPORT", ID_MAIL_ERRORREPORT, Kind::Button, {}},
              }},
             {"LID_PANEL_SPECIAL",
              {
                  {"MENU_EXTRAS_ALTERNATE_CAPTIONS", ID_EXTRAS_ALTERNATIVE_BEZEICHNUNGEN, Kind::Button, {}},
                  {"LID_RIB_SPECIAL_SUMMARY", ID_EXTRAS_COMBINATION_PRINT, Kind::Button, {}},
              }},
             {"LID_PANEL_SUPPORT",
              {
                  {"MENU_HELP_MANUAL", ID_ONLINE_HANDBUCH, Kind::Button, {}},
                  {"MENU_HELP_BRENVIK_HOMEPAGE", ID_SHOW_HOMEPAGE, Kind::Button, {}},
              }},
         }},
    };
    return model;
}

// Items with id 0, such as labels, are skipped, and so are drop-downs, but the children of both
// are still walked. The print hybrid, for example, adds ID_FILE_PRINT and then its four sub-item
// ids.
void CollectIds(const std::vector<RibbonItem>& items, std::vector<int>& ids)
{
    for (const RibbonItem& item : items) {
        // A drop-down only opens its sub-items.
        if (item.id != 0 && item.kind != RibbonItemKind::Dropdown)
            ids.push_back(item.id);
        CollectIds(item.subItems, ids);
    }
}

} // namespace

const RibbonModel& GetRibbonModel()
{
    // A function-local static is built once, on the first call, with initialisation that C++ makes
    // thread-safe. The returned reference stays valid until the program ends.
    static const RibbonModel model = MakeModel();
    return model;
}

std::vector<int> RibbonCommandIds(const RibbonModel& model)
{
    // Duplicates are kept, and the order follows the model: the application menu, its bottom row,
    // quick access, style, about, then the pages.
    std::vector<int> ids;
    CollectIds(model.applicationMenu, ids);
    CollectIds(model.applicationMenuBottom, ids);
    CollectIds(model.quickAccess, ids);
    // Wrapping the style in a one-item vector lets the drop-down check skip its own id while its
    // looks are still collected.
    CollectIds({model.style}, ids);
    // The about id is appended without the zero check that items get.
    ids.push_back(model.aboutId);
    for (const RibbonPage& page : model.pages)
        for (const RibbonPanel& panel : page.panels)
            CollectIds(panel.items, ids);
    return ids;
}
