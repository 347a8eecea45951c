#pragma once
// Translation of whole dialogs and menus, and the dialog font.
//
// Dialog resources and menus carry language keys (or marked default texts)
// as labels; these calls replace them by the texts of the current language
// (see support/ccLanguage.h) and decode "UTF8_" texts for the screen.

class wxFont;
class wxMenu;
class wxWindow;

// Translates the labels of the window's static texts, buttons, check boxes,
// radio buttons and group boxes (the content of text fields, combos and other
// controls is left alone), gives every child the dialog font, and translates
// the caption of a top-level window. Controls parented to a group box count
// as children of the dialog; other composite controls are not entered.
// Afterwards a window with a sizer grows to fit the new labels.
void ccTranslateDialog(wxWindow* dialog);

// Translates every item of the menu and of its submenus; in the translated
// text backslash-t becomes TAB and backslash-n LF.
void ccTranslateMenu(wxMenu* menu);

// The dialog font (8.5 pt Arial), created on the first call; null when it
// could not be created (tried once). Needs a running wx; released by
// ccReleaseDialogFont, which the application calls on exit.
wxFont* ccGetDialogFont();
void ccReleaseDialogFont();
