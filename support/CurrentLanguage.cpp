/*
 * Holds the program-wide language code and hands out copies of it.
 */
#include "CurrentLanguage.h"

std::string g_strLanguage = "DE";

std::string GetCurrentLanguage() { return g_strLanguage; }
