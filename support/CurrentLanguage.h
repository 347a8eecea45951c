#pragma once
// The language this run of the program shows its texts in: the two-letter
// code ("DE") the application chose at start-up. It does not change while
// the program runs (a language change restarts the program).

#include <string>

// "DE" until the application sets it at start-up.
extern std::string g_strLanguage;

// A copy of g_strLanguage.
std::string GetCurrentLanguage();
