#pragma once
// The one crossing between program texts and wx strings.
//
// Program texts are Windows-1252 bytes; language texts from a UTF-16 file are
// "UTF8_" + UTF-8. Every text bound for a window, a menu, a message box or a
// printed page passes ToWx, so no "UTF8_" prefix ever reaches the screen.
// Text typed by the user comes back through FromWx as Windows-1252 ('?' for
// what the code page cannot hold).

#include <string>
#include <string_view>
#include <wx/string.h>

wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);
