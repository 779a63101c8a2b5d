#pragma once
// The transmission H = P/E of a continuous design at a real frequency, from its roots:
// the reference every circuit made of it is compared with.
#include "circuit/real_polynomial.h"
#include "design/design.h"

namespace circuit {

// w in rad/s of the design's own scale (before normalisation).
Complex design_response(const design::Design& d, long double w);

}  // namespace circuit
