#pragma once
// Column widths of a list kept in the user INI file, section "Lists", one
// value per list: the displayed columns' widths joined by ",".

#include <string>

class ccListBox;

// Gives the displayed columns the stored widths and lays the list out again,
// when the entry has one width per displayed column; else nothing changes.
void LoadListColumnWidths(ccListBox& list, const std::string& key);
// Stores the displayed columns' widths. False when the file could not be
// written.
bool SaveListColumnWidths(const ccListBox& list, const std::string& key);
