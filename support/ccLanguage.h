#pragma once
// Language texts: the table of the current language and the rules that turn a
// language key or a marked default text into the text shown to the user.
//
// Texts are Windows-1252 bytes; a text that came from a UTF-16 language file
// is "UTF8_" followed by UTF-8 and keeps that prefix here. Only the wx
// boundary (ToWx) decodes it.
//
// Language file, one entry per line: key, TAB, text (later TABs belong to the
// text; lines without TAB are ignored; a later entry replaces an earlier one).
//   UTF-16LE (starts FF FE): lines end in CR LF, a last line without CR LF is
//     ignored; key and text are trimmed; the key is stored as UTF-8, the text
//     as "UTF8_" + UTF-8.
//   8-bit (anything else): a CR right before LF is dropped, a lone CR stays,
//     each line ends at its first NUL byte; key and text are kept untrimmed.

#include <string>
#include <string_view>
#include <unordered_map>

// Key -> text of the current language; keys compare case-sensitively.
extern std::unordered_map<std::string, std::string> g_LanguageTable;

// Empties the table and loads <program folder>/<name> (".LNG" appended when
// the name has no '.'). When the file is missing there, the file of that name
// in the parent of the program folder is read, always as 8-bit. A name that is
// not ASCII letters and digits with at most one '.' loads nothing: the name
// comes from the profile or the command line and must not reach other
// folders. Reports nothing; a missing file leaves the table empty.
void ccLoadLanguageFile(const std::string& name);

// The same with the program folder given (tests).
void ccLoadLanguageFileFrom(const std::string& programFolder, const std::string& name);

// Empties the table and fills it from the bytes of a language file. The copy
// from the parent folder is read as 8-bit whatever its first bytes are
// (eightBitOnly); otherwise FF FE at the start selects UTF-16LE.
void ccLoadLanguageData(std::string_view bytes, bool eightBitOnly);

// The stored text of the key, or "!(" key ")" when the table lacks it.
std::string ccLngLookup(const char* key);

// The display text of a key ("LID_", "LI_", "DLG_", "PAGE_", "MENU_" at the
// very start) or of a default text followed by a key marker ("Text [$KEY$]"):
//   "LID_MSG_" and "LI_MSG_" keys: the looked-up text with backslash-n
//     turned into LF;
//   other keys: the looked-up text with "<CRLF>" -> CR LF, "<CR>" -> LF CR,
//     "<LF>" -> LF, "<TAB>" -> TAB (in this order);
//   marked text: the raw table text of the key, or the default (trailing
//     white space removed) when the table lacks the key.
// Any other text comes back unchanged. *translated (may be null) tells whether
// the text was a key or marked.
std::string ccTranslateText(const char* text, bool* translated);

// ccTranslateText without the flag: the call for every text shown.
std::string ccGetLngText(const char* text);

// In a text of LF-separated lines "key TAB text": the text of the first line
// whose key equals `key`, with each 0xB6 (pilcrow) turned into CR LF; "" when
// no line matches.
std::string ccGetKeyValueText(const std::string& text, const char* key);

// The name of month 1..12 in the short or long form (May has one key for
// both); "[Fehler]" for any other month.
std::string ccGetMonthName(int month, bool shortForm);

// The language that typed values pick from multi-language texts. Nothing sets
// it, so it stays "".
extern std::string g_strValueLanguage;
std::string ccGetValueLanguage();
