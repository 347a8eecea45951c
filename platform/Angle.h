#pragma once
// Angles in degrees as the drawing keeps them, and their conversions. Every
// fold, facing direction and degree/radian conversion of the program is
// here, so they agree to the last bit and none can loop on a huge angle
// read from a file.

namespace platform {

// Pi as every degree/radian conversion of the program uses it. Never M_PI:
// the shorter value decides truncations at the edges, and the drawing must
// land on the same pixels wherever it is converted.
inline constexpr double kPi = 3.1415926535;

constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }
constexpr double Degrees(double radians) { return radians * 180.0 / kPi; }

} // namespace platform

// The angle of a placed object or a free text after a turn, folded into
// 0..360, both ends included: below 0 it is raised by whole turns until it is
// no longer negative, then above 360 lowered by whole turns until it is at
// most 360. So 270 + 90 stays 360, 450 gives 90 and -90 gives 270. Computed
// without loops; NaN and infinities give NaN.
double NormaliseAngle(double degrees);

// The direction that faces a connection point's direction (degrees): the
// angle folded into 0..360 (NormaliseAngle), then 180 less when above 180,
// else 180 more. Accessories at connections and snapping turn by it.
double FacingDirection(double degrees);
