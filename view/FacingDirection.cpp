/*
 * Turns an angle half round: 90 gives 270, and 180 gives 360.
 */
#include "view/FacingDirection.h"

#include "support/NormaliseAngle.h"

double FacingDirection(double degrees)
{
    const double normal = NormaliseAngle(degrees);
    return normal > 180 ? normal - 180 : normal + 180;
}
