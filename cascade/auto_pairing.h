#pragma once
// A pairing made without the user: pole groups (conjugate pairs, real poles two by two)
// as sections from the lowest Q to the highest, each given the nearest zeros that leave
// every other zero a place.
#include "design/design.h"
#include "xview/xview.h"

namespace cascade {

// Replaces the pole and zero slots of sections 1..nbiquads of d.
void pair_automatically(design::Design& d);

// "Auto": pairs the current design so, then designs its biquads as "Design biquads" does.
void AutoPairBiquads(xview::xv_object* object);

}  // namespace cascade
