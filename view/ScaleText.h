#pragma once
// "Scale 1:%.0lf" and the like from the language file, with the scale
// denominator put in place of its number conversion. The text comes from a
// file, so it is never handed to printf: the first floating or integer
// conversion takes the whole number, "%%" gives "%", and anything else
// stays as written.

#include <cstdint>
#include <string>
#include <string_view>

std::string ScaleText(std::string_view format, int32_t denominator);
