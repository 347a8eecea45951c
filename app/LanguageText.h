#pragma once
// The text of a language key, ready for a window.

#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <string>

inline wxString LanguageText(const std::string& key) { return ToWx(ccGetLngText(key.c_str())); }
