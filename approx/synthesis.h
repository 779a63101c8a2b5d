#pragma once
// The normalised low-pass prototype: the optimised characteristic function, its
// frequency normalisation, F(s) and P(s), the Feldtkeller equation for E(s) and all
// roots, with every stage announced in the message window.
#include "design/design.h"

namespace approx {

// Reads n, nx, ny, epsilon, alpha, fx, fy, wx, wy and the start in Xroots and Yroots;
// writes Xroots, Yroots, Xw, Yw, wx, wy, Fs, Ps, Es, poles, tzeros, azeros. True when the
// prototype is complete. False when it is not possible: a singular system, roots not found, a normalisation that does
// not converge, or root lists that do not reproduce the response of F and P (checked
// before the last message). The reason has been written as a "* " line; fields
// written before the failure hold partial results, so the design must not be marked
// valid.
bool NormalizedLPApproximation(design::Design& d);
// The same, giving the normalising frequency it found in w0.
bool NormalizedLPApproximation(design::Design& d, long double& w0);

// The frequency w0 where alpha X(w0) = Yhat(w0), by Newton's method in u = w^2 kept
// inside the interval from the largest root of X to 1. On failure writes "* Frequency
// normalization did not converge" and returns 0.
long double ReEscalar(const design::Design& d);

}  // namespace approx
