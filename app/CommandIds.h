#pragma once
// The program's command ids, named and numbered as in the program's menus and
// ribbon.
//
// wx takes window and menu ids below 0x7FFF only, so the numbers from the
// framework's command ranges are moved below it, each range as a whole:
// 0x8000 up (the program's own commands) to 0x6000 up, 0xE000 up (the
// framework's standard commands) to 0x7000 up. Smaller numbers stay. A
// command the core sends has its number below both (support/CommandNumbers.h).

#include "support/CommandNumbers.h"

constexpr int CommandId(int number)
{
    if (number >= 0xE000)
        return number - 0xE000 + 0x7000;
    if (number >= 0x8000)
        return number - 0x8000 + 0x6000;
    return number;
}

// File
inline constexpr int ID_FILE_NEW = CommandId(57600);
inline constexpr int ID_FILE_OPEN = CommandId(57601);
inline constexpr int ID_FILE_SAVE = CommandId(57603);
inline constexpr int ID_FILE_SAVE_AS = CommandId(57604);
inline constexpr int ID_FILE_PRINT_SETUP = CommandId(57606);
inline constexpr int ID_FILE_PRINT = CommandId(57607);
inline constexpr int ID_FILE_PRINT_DIRECT = CommandId(57608);
inline constexpr int ID_FILE_PRINT_PREVIEW = CommandId(57609);
inline constexpr int ID_FILE_NEW_EXT = CommandId(32861);
inline constexpr int ID_FILE_OPEN_EXT = CommandId(32862);
inline constexpr int ID_FILE_SAVE_EXT = CommandId(32863);
inline constexpr int ID_FILE_SEND_MAIL = CommandId(57612);
inline constexpr int ID_PRINT_PROPERTIES = CommandId(32839);
inline constexpr int ID_DXF_SAVE_AS = CommandId(32838);

// Edit
inline constexpr int ID_EDIT_COPY = CommandId(57634);
inline constexpr int ID_EDIT_CUT = CommandId(57635);
inline constexpr int ID_EDIT_PASTE = CommandId(57637);
inline constexpr int ID_EDIT_UNDO = CommandId(57643);
inline constexpr int ID_EDIT_REDO = CommandId(57644);
inline constexpr int ID_EDIT_PROPERTIES = CommandId(32773);
inline constexpr int ID_VIEW_RECT_TO_CLIPBOARD = CommandId(32804);
inline constexpr int ID_BLUEPRINT_COPY = CommandId(32806);

// Objects
inline constexpr int ID_OBJECT_ROTATE = CommandId(32810);
inline constexpr int ID_OBJECT_ROTATE_LEFT = CommandId(32811);
inline constexpr int ID_OBJECT_ROTATE_RIGHT = CommandId(32812);
inline constexpr int ID_OBJECT_MIRROR_VERT = CommandId(32815);
inline constexpr int ID_OBJECT_MIRROR_HORZ = CommandId(32816);
inline constexpr int ID_TEXT_NEW = CommandId(32817);
// Only in the object popup: the selected objects' info boxes on or off.
inline constexpr int ID_OBJECT_INFOBOX = CommandId(32820);
// Only in the object popup: the article's 2-D picture and 3-D file.
inline constexpr int ID_VIEWPIC_2D = CommandId(32853);
inline constexpr int ID_VIEWPIC_3D = CommandId(32854);
inline constexpr int ID_OBJECT_DELETE = CommandId(32825);
inline constexpr int ID_OBJECT_PROPERTIES = CommandId(kCommandObjectProperties);
// Only in the text popup: text smaller and bigger.
inline constexpr int ID_TEXT_SMALLER = CommandId(32823);
inline constexpr int ID_TEXT_BIGGER = CommandId(32824);

// View
inline constexpr int ID_ZOOM_FIT = CommandId(32780);
inline constexpr int ID_ZOOM_IN = CommandId(32782);
inline constexpr int ID_ZOOM_OUT = CommandId(32783);
inline constexpr int ID_ZOOM_WINDOW = CommandId(32801);
inline constexpr int ID_MODE_BEMASSUNG = CommandId(32826);
inline constexpr int ID_TOGGLE_CONNECTIONSPOINTS = CommandId(32827);
inline constexpr int ID_TOGGLE_DESCRIPTION = CommandId(32828);
inline constexpr int ID_TOGGLE_INFOBOXES = CommandId(32829);
inline constexpr int ID_TOGGLE_NR = CommandId(32830);
inline constexpr int ID_VIEW_SHAPES = CommandId(32792);
inline constexpr int ID_VIEW_PARTS = CommandId(32793);
inline constexpr int ID_VIEW_CONNECTIONS = CommandId(32794);

// Extras and help
inline constexpr int ID_APP_SETTINGS = CommandId(32771);
inline constexpr int ID_APP_LANGUAGE = CommandId(32840);
inline constexpr int ID_SHOW_HOMEPAGE = CommandId(32842);
inline constexpr int ID_ONLINE_HANDBUCH = CommandId(32843);
inline constexpr int ID_EXTRAS_ALTERNATIVE_BEZEICHNUNGEN = CommandId(32845);
inline constexpr int ID_EXTRAS_COMBINATION_PRINT = CommandId(32846);
inline constexpr int ID_MAIL_INQUIRY = CommandId(32847);
inline constexpr int ID_MAIL_ERRORREPORT = CommandId(32848);
inline constexpr int ID_OPTION_UPDATECHECK = CommandId(32856);
inline constexpr int ID_APP_ABOUT = CommandId(57664);
inline constexpr int ID_APP_EXIT = CommandId(57665);

// Main frame: application looks, update caption bar
inline constexpr int ID_VIEW_APPLOOK_WIN_2000 = 205;
inline constexpr int ID_VIEW_APPLOOK_OFF_XP = 206;
inline constexpr int ID_VIEW_APPLOOK_WIN_XP = 207;
inline constexpr int ID_VIEW_APPLOOK_OFF_2003 = 208;
inline constexpr int ID_VIEW_APPLOOK_VS_2005 = 209;
inline constexpr int ID_VIEW_APPLOOK_VS_2008 = 210;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLACK = 216;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_AQUA = 218;
inline constexpr int ID_VIEW_APPLOOK_WINDOWS_7 = 219;
inline constexpr int ID_CAPTION_BAR_BUTTON = 220;
inline constexpr int ID_VIEW_CAPTION_BAR = 221;

// Opens the application menu (Alt+F): the ribbon's application button.
inline constexpr int ID_APP_MENU = CommandId(32990);
// The ribbon's style button, which opens the menu of looks.
inline constexpr int ID_APP_STYLE_MENU = CommandId(32991);
