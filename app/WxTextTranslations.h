#pragma once
// The program's own language texts for the wx texts a user meets (message-box
// buttons, the file dialog's title, the titles of wx's message boxes for
// errors), keyed by wx's English originals. They fill in where wx's
// catalogue of the language has no entry, or where there is no catalogue.

#include <map>
#include <string>
#include <unordered_map>

// wx's original -> the language's text in UTF-8, from `languageTexts` (key ->
// text, as the language table holds them). An original without the mnemonic
// '&' gets the text without it too. Left out, so that wx's original shows: a
// key the texts lack, an empty text, and a text whose '%' directives differ
// from the original's (wx formats it with the original's arguments).
std::map<std::string, std::string> WxTextTranslations(
    const std::unordered_map<std::string, std::string>& languageTexts);
