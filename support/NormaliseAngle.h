#pragma once
// The angle of a placed object or a free text after a turn, in degrees.

// The angle folded into 0..360, both ends included: below 0 it is raised by
// whole turns until it is no longer negative, then above 360 lowered by whole
// turns until it is at most 360. So 270 + 90 stays 360, 450 gives 90 and
// -90 gives 270. Computed without loops, so a huge angle cannot hang the
// program; NaN stays NaN.
double NormaliseAngle(double degrees);
