#pragma once
// The starting point of the characteristic-function optimisation: the Chebyshev start
// of X(w) and Y(w) by their roots, the default peak values and the reset of the
// extreme frequencies. Arrays are numbered from 1, as in the design record.
#include <cstdint>

#include "numeric/product_form.h"

namespace approx {

// q = (n - k)/2 + 1: one more than the extremes of a polynomial of degree n with k
// roots at the origin.
int16_t free_coefficients(int16_t n, int16_t k);

// The roots in u = w^2 of T_r(w / w1) off the origin into p.u, ascending; p.count
// becomes r/2.
void chebyshev_roots(int16_t r, long double w1, numeric::ProductForm& p);

// p.c <- the constant that makes p(1) = 1.
void normalise_at_one(numeric::ProductForm& p);

// p <- w^(n - r) T_r(w) by its roots, r = n - k (plus 1 for odd n), for a polynomial
// with k roots at the origin, and p(1) = 1. Writes the rest of a line the caller began
// with "X(w): " or "Y(w): ".
void AproxInic(int16_t n, int16_t k, numeric::ProductForm& p);

// v[1..q-1] <- alternating +1 and -1 ending with v[q-1] = -1, q = (n - k)/2 + 1.
void FDefault(int16_t n, int16_t k, numeric::PointList& v);

// w[1..q] <- 1: no true extreme lies at 1, so the next pass never starts from it.
void InicW(int16_t n, int16_t k, numeric::PointList& w);

}  // namespace approx
