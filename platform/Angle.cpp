#include "platform/Angle.h"

#include <cmath>

double NormaliseAngle(double degrees)
{
    constexpr double kTurn = 360.0;
    if (degrees < 0.0) {
        // fmod keeps the sign: the remainder lies in (-360, 0]. Adding 0.0
        // turns -0.0 into 0.0.
        degrees = std::fmod(degrees, kTurn) + 0.0;
        if (degrees < 0.0)
            degrees += kTurn;
    }
    if (degrees > kTurn) {
        // Lowering in whole turns stops at 360, never at 0.
        const double rest = std::fmod(degrees, kTurn);
        degrees = rest == 0.0 ? kTurn : rest;
    }
    return degrees;
}

double FacingDirection(double degrees)
{
    const double normal = NormaliseAngle(degrees);
    return normal > 180 ? normal - 180 : normal + 180;
}
