#include "NumberFormat.h"

#include <algorithm>
#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {
namespace {

// The "C" locale as an object, created once; it is never freed because it
// must outlive every static object that might still format a number.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches this thread to the "C" locale for its lifetime.
class ScopedCLocale {
public:
    ScopedCLocale() : m_previous(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(m_previous); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_previous;
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length modifier ("", "l", "ll", ...) of the first conversion in a
// printf format; "%%" is no conversion.
std::string_view LengthModifier(std::string_view format)
{
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (format[i + 1] == '%') {
            ++i;
            continue;
        }
        const std::size_t start = std::min(format.find_first_not_of("-+ #'0123456789.", i + 1), format.size());
        const std::size_t end = std::min(format.find_first_not_of("hljztqL", start), format.size());
        return format.substr(start, end - start);
    }
    return {};
}

} // namespace

std::string FormatTextV(const char* format, std::va_list args)
{
    ScopedCLocale cLocale;
    char buffer[256];
    std::va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    if (static_cast<std::size_t>(needed) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(needed));
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

std::string FormatText(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string out = FormatTextV(format, args);
    va_end(args);
    return out;
}

double ParseDouble(std::string_view text)
{
    // strtod_l needs a terminated buffer.
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, CLocale());
}

int ParseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // keep saturating, no overflow
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int SaturatingToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

void ResetNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace platform

std::string FormatInt(const std::string& format, int value)
{
    // The program's formats write "%ld" for its 32-bit long; on this platform
    // that conversion reads a 64-bit argument, so the value is passed as wide
    // as the format expects.
    const std::string_view modifier = platform::LengthModifier(format);
    if (modifier == "l")
        return platform::FormatText(format.c_str(), static_cast<long>(value));
    if (modifier == "ll")
        return platform::FormatText(format.c_str(), static_cast<long long>(value));
    return platform::FormatText(format.c_str(), value);
}

std::string FormatDouble(const std::string& format, double value)
{
    return platform::FormatText(format.c_str(), value);
}
