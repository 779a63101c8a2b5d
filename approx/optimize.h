#pragma once
// The optimisation of the characteristic function: X(w) and Y(w), held by their roots,
// are moved together by Newton's method until alpha X/Yhat takes the prescribed peak
// values at its passband extremes and alpha Y/Xhat at its stopband extremes; and the
// linear-system solver it uses.
#include <cstdint>

#include "design/design.h"

namespace approx {

// Rows numbered from 1 to q, columns from 1 to q + 1, the last holding the right-hand
// side and, once solved, the solution; a system has at most 40 unknowns (one per root
// pair of X and Y of an order-40 design).
using LinearSystem = long double[numeric::kListSize][numeric::kListSize + 1];

// The pass count and the convergence flag live in numeric::workspace(): optiter, the
// passes made for the current design; convergiu_direto, 1 at the start of each pass and
// cleared when the pass moved a root (in w) by more than the optimisation tolerance, or
// found a peak value off by more than that relative amount.

// The optimisation stage: "Optimizing characteristic function...", at most timax + 1
// passes, "* Precision not attained" when they run out (the design goes on). Reads
// n, nx, ny, alpha, fx, fy and the start in Xroots and Yroots; writes Xroots, Yroots,
// their coefficients Xw and Yw, and the extremes wx[1..] and wy[1..] (a zero peak's
// entry is its double root, a leading zero peak's 0). Peak values count by their
// magnitude: each extreme's sign follows from the roots around it. A leading zero
// peak joins the origin with the root next to it; any other zero peak makes a double
// root of its two neighbours. False on a singular system.
bool OptimizeCharacteristic(design::Design& d);

// Gauss-Jordan elimination with partial pivoting, in place. A pivot below 1e-12 writes
// "* Singular system of equations" and returns false.
bool ResolverSistema(LinearSystem& m, int16_t q);

}  // namespace approx
