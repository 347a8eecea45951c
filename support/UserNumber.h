#pragma once
// Numbers the user types into the program's dialogs (a length, an angle, a
// text height). A comma counts as the decimal point, as users on a German
// desktop type it; the text is then read as atof reads it ("12abc" is 12,
// "abc" is 0), always with the "C" conventions.

#include <string>
#include <string_view>

// The text with every ',' replaced by '.'.
std::string DecimalCommaToPoint(std::string_view text);

// The number that DecimalCommaToPoint(text) starts with, 0.0 when there is
// none. A value that is not finite ("inf", "nan", "1e999") also gives 0.0:
// no caller can do anything sensible with it.
double ParseUserNumber(std::string_view text);
