/*
 * Reads numbers typed into dialogs: every comma becomes a point, and results that are not finite
 * become 0.
 */
#include "UserNumber.h"

#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>

std::string DecimalCommaToPoint(std::string_view text)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

double ParseUserNumber(std::string_view text)
{
    const double value = platform::ParseDouble(DecimalCommaToPoint(text));
    return std::isfinite(value) ? value : 0.0;
}
