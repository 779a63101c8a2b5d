#pragma once
// The starting point of the characteristic-function optimisation: Chebyshev polynomials,
// the initial approximation of X(w) and Y(w), the default peak values and the reset of
// the extreme frequencies. Arrays are numbered from 1, as in the design record.
#include <cstdint>

#include "numeric/polynomial.h"

namespace approx {

// q = (n - k)/2 + 1: the coefficients d1..dq of w^k (d1 + d2 w^2 + ... + dq w^(2q-2)),
// a polynomial of degree n with k roots at the origin, and one more than its extremes.
int16_t free_coefficients(int16_t n, int16_t k);

// Register x <- T_m(w) with cte 1; y, z and t are overwritten.
void Chebyshev(int16_t m);

// p <- w^(n - r) T_r(w), r = n - k (plus 1 for odd n), for a polynomial with k roots
// at the origin. Writes the rest of a line the caller began with "X(w): " or "Y(w): ".
void AproxInic(int16_t n, int16_t k, numeric::Polynomial& p);
// The same polynomial without the message.
void initial_polynomial(int16_t n, int16_t k, numeric::Polynomial& p);

// v[1..q-1] <- alternating +1 and -1 ending with v[q-1] = -1, q = (n - k)/2 + 1.
void FDefault(int16_t n, int16_t k, numeric::PointList& v);

// w[1..q] <- 1: no true extreme lies at 1, so the next pass never counts as converged.
void InicW(int16_t n, int16_t k, numeric::PointList& w);

}  // namespace approx
