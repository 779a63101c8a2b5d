#pragma once
// The characteristic functions whose optimum is known in closed form, taken as the
// start of the optimisation: Chebyshev polynomials for the Chebyshev and inverse
// Chebyshev counts, the elliptic rational function for the elliptic counts; and the
// start w^(n-r) T_r(w) for every other count of zeros at the origin.
#include <cstdint>

#include "approx/elliptic_functions.h"
#include "design/design.h"
#include "numeric/product_form.h"

namespace approx {

// The family that the counts of zeros at the origin select; irregular designs with
// the default counts are elliptic.
enum class Counts { butterworth, chebyshev, inverse_chebyshev, elliptic, other };
Counts counts_of(int16_t n, int16_t nx, int16_t ny);

// The elliptic function of the design: its selectivity k (the passband edge over the
// stopband edge) beside k', and its discrimination 1/alpha^2 likewise.
struct EllipticParameters {
    Modulus selectivity;
    Modulus discrimination;
    LandenModuli selectivity_moduli;       // landen_moduli of each, which the zeros and
    LandenModuli discrimination_moduli;    // the poles both read
};
EllipticParameters elliptic_parameters(int16_t n, long double alpha);

// The u = w^2 where alpha X meets the reflected Y, for a Chebyshev start (w1^2) or an
// elliptic one (the selectivity); 0 for any other counts.
long double closed_form_edge(const design::Design& d);

// d.Xroots and d.Yroots <- the start for the design's counts (their coefficients d.Xw
// and d.Yw follow once the optimisation has settled them); a closed form puts its extremes into d.wx or d.wy as the seeds of
// their search (the others are left as they are); writes one "X(w): Initial approximation: ..." and one "Y(w): ..."
// line naming the start. Closed forms need a finite alpha above 1; otherwise the
// start is AproxInic's.
void InitialApproximation(design::Design& d);

}  // namespace approx
