#pragma once
// The colour list of the overlay's colour legend: Count colours from a start
// colour to an end colour, optionally through a middle colour.
#include "physics/MyTypes.h"

// Colours from StartColor to EndColor; MidColor = clNone asks for one ramp,
// any other MidColor for two ramps meeting at it. Each channel steps by
// (to - from) / n of its ramp, rounded up; the first and last entry of each
// ramp are the given colours unchanged, computed entries have a top byte of
// 0. A Count below 1, or below 2 with a middle colour, has no ramp to step
// along: the list is then empty.
TNizBoja MakeColorScale(TColor StartColor, TColor MidColor, TColor EndColor, int Count);
