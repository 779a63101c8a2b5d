#pragma once
// Carries the current design from its approximation parameters to a finished filter:
// initial approximation, normalised low-pass synthesis, type and domain
// transformations, a check against the specification and the empty biquad cascade.
#include "design/design.h"

namespace approx {

// d must be the current design, filter[inuse]. Its outcome is d.designed and the
// messages; the frequency-response window is repainted at the end.
void CompleteDesign(design::Design& d);

// A refused specification: d is not valid, and the response window is repainted
// without it.
void leave_not_designed(design::Design& d);

}  // namespace approx
