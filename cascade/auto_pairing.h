#pragma once
// A pairing made without the user, by the standard rule: the pole nearest the unit
// circle (a continuous design: nearest the imaginary axis) is taken first, with the zero
// nearest it, and goes into the last section; every other section follows by the same
// rule, so the sections stand in the order scipy.signal's zpk2sos gives them.
#include "design/design.h"
#include "xview/xview.h"

namespace cascade {

// Replaces the pole and zero slots of sections 1..nbiquads of d. A digital section may
// receive two zeros over one pole; its second pole is then at the origin.
void pair_automatically(design::Design& d);

// "Auto": pairs the current design so, then designs its biquads as "Design biquads" does.
void AutoPairBiquads(xview::xv_object* object);

}  // namespace cascade
