#pragma once
// Newton refinement of the roots of E(s) on the Feldtkeller equation itself.
#include <cstdint>

#include "numeric/polynomial.h"

namespace approx {

// Refines roots 1..count of `roots` (left-half-plane roots of F(s)F(-s) + P(s)P(-s))
// against that sum evaluated from F and P separately. Forming the product's
// coefficients cancels heavily at high orders (a Chebyshev prototype of order 20 loses
// about ten digits), while the separate evaluation keeps nearly all of them. A root is
// only moved while the residual falls, by less than a quarter of the distance to its
// nearest neighbour, and never into the right half plane, so roots cannot merge or
// change sides.
void refine_poles(const numeric::Polynomial& f, const numeric::Polynomial& p, numeric::WorkRootList& roots,
                  int16_t count);

}  // namespace approx
