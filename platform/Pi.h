#pragma once

namespace platform {

// Pi as every degree/radian conversion of the program uses it. Never M_PI:
// the shorter value decides truncations at the edges, and the drawing must
// land on the same pixels wherever it is converted.
inline constexpr double kPi = 3.1415926535;

} // namespace platform
