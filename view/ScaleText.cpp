/*
 * Walks the format once and copies it character by character, putting the decimal denominator in
 * place of the first number conversion. For example, "Scale 1:%.0lf" with 250 gives "Scale 1:250",
 * and "%d%d" with 5 gives "5%d".
 */
#include "view/ScaleText.h"

std::string ScaleText(std::string_view format, int32_t denominator)
{
    std::string text;
    bool substituted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            text += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        // Flags, width, precision and a length modifier, then the kind.
        const std::size_t kind = format.find_first_not_of("-+ #0123456789.lh", i + 1);
        if (!substituted && kind != std::string_view::npos &&
            std::string_view("fFgGeEdiu").find(format[kind]) != std::string_view::npos) {
            text += std::to_string(denominator);
            substituted = true;
            i = kind;
            continue;
        }
        text += format[i];
    }
    return text;
}
