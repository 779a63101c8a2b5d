#pragma once
// E made to agree with F and P to the last digit of the wide arithmetic: the ladder's
// extraction divides out factors it assumes exact, and E, F and P as long doubles
// satisfy E E* = F F* + P P* only to 1e-19, an error each extraction step multiplies.
#include "circuit/real_polynomial.h"
#include "numeric/polynomial.h"

namespace circuit {

// E(s) with every pole polished by Newton's method on F(s)F(-s) + P(s)P(-s), whose
// left-half-plane roots they are, and the leading coefficient whose square that
// polynomial's leading one is; cte's sign kept. Poles come in conjugate pairs (one
// entry with positive imaginary part stands for both) or are real. An empty result
// when the poles do not pair up.
Coefficients refined_E(const Coefficients& F, const Coefficients& P, long double cte, const numeric::RootList& poles,
                       int count);

// F of the same E and P between terminations whose DC transmission 2 sqrt(r)/(1 + r)
// (r the load over the source) is below the design's |P(0)/E(0)|: the transmission is
// scaled by c, the ratio of the two, and F F* = E E* - c^2 P P* is split with F's roots
// in the left half-plane. False when the ratio asks for more transmission than the
// design has at DC, or the roots are not found; F and c are then unchanged.
bool flat_loss_F(const Coefficients& E, const Coefficients& P, long double r, Coefficients& F, long double& c);

}  // namespace circuit
