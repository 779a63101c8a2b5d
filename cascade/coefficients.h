#pragma once
// The polynomials of each section of a cascade, in the variable the roots are stored in.
#include "design/design.h"

namespace cascade {

// a2, a1, a0 of every section 1..nbiquads from its poles; b2, b1, b0 from its zeros,
// times the section's gain.
void compute_coefficients(design::Design& d);

}  // namespace cascade
