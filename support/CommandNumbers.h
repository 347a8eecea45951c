#pragma once
// Commands that the core sends the program by their resource numbers (the
// view through ViewHost::SendCommand). Here, below the view and the
// program's command table, so that both name the one number.

#include <cstdint>

inline constexpr int32_t kCommandObjectProperties = 32795;
