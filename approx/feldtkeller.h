#pragma once
// The Feldtkeller equation E(s)E(-s) = F(s)F(-s) + P(s)P(-s) solved in S = s^2 with
// both sides held by their roots:
//   G(S) = (-S)^nf prod(S + a_i)^2 + cp^2 prod(S + b_j)^2,
// where F = s^nf prod(s^2 + a_i) and P = cp prod(s^2 + b_j). Formed as coefficients,
// G loses its roots at order 12 already; in this form they keep their digits.
#include <complex>
#include <cstdint>

#include "numeric/polynomial.h"

namespace approx {

struct FeldtkellerTerms {
    int16_t nf = 0;                              // roots of F at the origin
    int16_t na = 0, nb = 0;
    long double a[numeric::kMaxDegree / 2] = {};
    long double b[numeric::kMaxDegree / 2] = {};
    long double cp = 0;
};

inline int16_t degree_of(const FeldtkellerTerms& g) { return static_cast<int16_t>(g.nf + 2 * g.na); }

// The n = degree_of(g) roots of G in S by the Aberth-Ehrlich iteration, from the
// given starts (start == nullptr: a circle of the roots' mean modulus). Each step
// is below ttolr of its root at the end. False, with a "* " line,
// when they do not settle.
bool feldtkeller_roots(const FeldtkellerTerms& g, const std::complex<long double>* start,
                       std::complex<long double>* roots);

// e <- the strictly stable solution: monic, its cte sqrt(1 + cp^2) when F and P have
// the same degree and 1 otherwise; its roots -sqrt(S) (the left half plane) in
// the workspace's zt[1..n], listed with the polynomial as "E(s)". start as for feldtkeller_roots, in
// s (the poles themselves). False when the roots were not found.
bool HdeK(const FeldtkellerTerms& g, const std::complex<long double>* start, numeric::Polynomial& e);

// The same solution from poles already known (degree_of(g) of them, in the left half
// plane), taken as they are; the caller proves them (check_prototype's exact).
bool stable_solution(const FeldtkellerTerms& g, const std::complex<long double>* poles, numeric::Polynomial& e);

}  // namespace approx
