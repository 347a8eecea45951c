#pragma once
// Locale-free number text.
//
// GTK sets the process locale from the user's session at start-up, so in a
// German session printf, atof and friends would write and read "3,5". Every
// number the program writes to a file, a list, a DXF or a dialog, and every
// number it reads back, goes through these functions, which always use the
// "C" conventions whatever the process locale is.

#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

// printf-style formatting under the "C" locale. Formats come from the code,
// never from outside input.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextV(const char* format, std::va_list args);

// atof semantics under the "C" locale: leading blanks skipped, the longest
// number prefix read, 0.0 when there is none.
double ParseDouble(std::string_view text);
// atoi semantics: leading blanks, optional sign, digits; 0 when there are
// none; values beyond the int range saturate instead of being undefined.
int ParseInt(std::string_view text);

// Truncation toward zero that saturates at the int range; NaN gives 0.
// The one way doubles become ints (pixel positions, file fields).
int SaturatingToInt(double value);

// Puts LC_NUMERIC back to "C" after the GUI toolkit took the session's
// locale, so that no library code we call formats with a decimal comma.
void ResetNumericLocale();

} // namespace platform

// The formatting helpers by their program names; `format` holds one printf
// conversion for the value.
std::string FormatInt(const std::string& format, int value);
std::string FormatDouble(const std::string& format, double value);
