#pragma once
// Real polynomials by their coefficients, lowest first, in the widest arithmetic the
// machine has: the immittances a ladder is extracted from. Each extraction step
// subtracts nearly equal coefficients, so 64 bits of mantissa reach only order 12 of a
// Butterworth ladder to 1e-9 dB; 113 bits reach order 20 and beyond.
#include <cfloat>
#include <complex>
#include <vector>

#include "numeric/polynomial.h"

namespace circuit {

#if LDBL_MANT_DIG >= 113
using Wide = long double;
#else
using Wide = __float128;
#endif

using Complex = std::complex<long double>;
using Coefficients = std::vector<Wide>;

struct WideComplex {
    Wide re = 0, im = 0;
};

// cte prod (s - root) over the count roots, each complex pair multiplied as its real
// quadratic; the roots' own digits carried without rounding the products.
Coefficients coefficients_from_roots(long double cte, const numeric::RootList& roots, int count);

// The value at s = j w.
WideComplex value_on_axis(const Coefficients& p, Wide w);

Wide imaginary_quotient(WideComplex a, WideComplex b);
Wide real_quotient(WideComplex a, WideComplex b);

// a + k s b.
Coefficients plus_s_times(const Coefficients& a, Wide k, const Coefficients& b);

// The quotient by s^2 + w2; the remainder, rounding noise where the factor is known to
// divide, is dropped.
Coefficients divided_by_quadratic(const Coefficients& p, Wide w2);

}  // namespace circuit
