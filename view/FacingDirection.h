#pragma once
// The direction that faces a connection point's direction (degrees): the
// angle folded into 0..360 (NormaliseAngle), then 180 less when above 180,
// else 180 more. Accessories at connections and snapping turn by it.
double FacingDirection(double degrees);
