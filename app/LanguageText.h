#pragma once
// The text of a language key, ready for a window.

#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <string>

inline wxString LanguageText(const std::string& key) { return ToWx(ccGetLngText(key.c_str())); }

// The text of a key with "{0}" replaced by `value`, as a program text (a
// UTF-8 one: the value may be a file name in any script).
inline std::string LanguageTextWith(const std::string& key, const wxString& value)
{
    wxString text = LanguageText(key);
    text.Replace("{0}", value);
    return "UTF8_" + text.utf8_string();
}
