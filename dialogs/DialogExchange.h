#pragma once
// Moving values between a dialog's members and its controls, as the
// dialogs' TransferDataToWindow and TransferDataFromWindow do.

#include <span>
#include <string>

class wxTextEntry;
class wxWindow;

// Puts the program text into the field unless the field already shows it.
// No change event is sent; rewriting an unchanged field would move its caret.
void SetFieldText(wxTextEntry* field, const std::string& text);
// The field's text as a program text.
std::string GetFieldText(const wxTextEntry* field);

// Texts of multi-line fields keep Windows line ends (CR LF) in the program
// and its files; the text field works with LF.
std::string ToFieldLines(std::string text);
std::string FromFieldLines(std::string text);

// A group of radio buttons as one number: the index of the checked button
// among the group's control ids. GTK always keeps one button of a group
// checked, so a value outside the group leaves the check where it is.
void SetRadioGroup(wxWindow* dialog, std::span<const int> ids, int value);
// The index of the checked button; -1 when none is.
int GetRadioGroup(wxWindow* dialog, std::span<const int> ids);
