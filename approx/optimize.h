#pragma once
// The exchange iteration that shapes X(w) against the reflected Y(w), and Y(w) against
// the reflected X(w), so that the characteristic function takes prescribed values at
// its extremes; and the linear-system solver it uses.
#include <cstdint>

#include "numeric/polynomial.h"

namespace approx {

// Rows and columns numbered from 1; a system of q unknowns uses rows 1..q and columns
// 1..q+1, the last holding the right-hand side and, once solved, the solution.
using LinearSystem = long double[numeric::kListSize][numeric::kListSize];

// 1 at the start of each optimisation pass; cleared when an extreme moves by more than
// the optimisation tolerance.
extern int16_t convergiu_direto;
// Optimisation passes made for the current design.
extern int32_t optiter;

// Reshapes p1 (degree n, k roots at the origin) so that p1 over the reflected p2 takes
// the values v[i]/b at its extremes w[i], i = 1..q-1, with p1(1) = 1; updates w. Zero
// peaks at the extremes nearest the origin join it: p1 gets two more roots there for
// each, and their w[i] are 0. On a failure (singular system, extremes not found)
// numeric::error is 1 and p1 is unchanged.
void Optimize(numeric::Polynomial& p1, const numeric::Polynomial& p2, const numeric::PointList& v,
              numeric::PointList& w, int16_t n, int16_t k, long double b);

// Gauss-Jordan elimination with partial pivoting, in place. A pivot below 1e-12 writes
// "* Singular system of equations" and sets numeric::error to 1.
void ResolverSistema(LinearSystem& m, int16_t q);

}  // namespace approx
