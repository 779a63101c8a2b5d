#include "cascade/coefficients.h"

namespace cascade {

namespace {

struct Quadratic {
    long double c2, c1, c0;
};

// Two roots give (x - r1)(x - r2), kept real: the window pairs a complex root with its
// conjugate, whose imaginary parts cancel in the sum and the product.
Quadratic from_roots(const numeric::RootList& roots, const int16_t (&slot)[2])
{
    if (slot[0] != 0 && slot[1] != 0) {
        const int i = slot[0], j = slot[1];
        return {1, -(roots.re[i] + roots.re[j]), roots.re[i] * roots.re[j] - roots.im[i] * roots.im[j]};
    }
    if (slot[0] != 0 || slot[1] != 0)
        return {0, 1, -roots.re[slot[0] != 0 ? slot[0] : slot[1]]};
    return {0, 0, 1};
}

}  // namespace

void compute_coefficients(design::Design& d)
{
    for (int k = 1; k <= d.nbiquads; ++k) {
        design::Section& s = d.biquad[k];
        const Quadratic a = from_roots(d.poles, s.pole);
        const Quadratic b = from_roots(d.tzeros, s.zero);
        s.a2 = a.c2;
        s.a1 = a.c1;
        s.a0 = a.c0;
        s.b2 = b.c2 * s.gain;
        s.b1 = b.c1 * s.gain;
        s.b0 = b.c0 * s.gain;
    }
}

}  // namespace cascade
