#pragma once
// The normalised low-pass prototype: the optimised characteristic function, its
// frequency normalisation, F(s) and P(s), the Feldtkeller equation for E(s) and all
// roots, with every stage announced in the message window.
#include "design/design.h"
#include "numeric/polynomial.h"

namespace approx {

// Reads n, nx, ny, epsilon, alpha, fx, fy, wx, wy, Xw, Yw; writes Xw, Yw, wx, wy, Fs,
// Ps, Es, poles, tzeros, azeros. True, with numeric::error 0, when the prototype is
// complete. False, with numeric::error 1, when it is not possible: a singular system,
// roots not found, a normalisation that does not converge, or root lists that do not
// reproduce the response of F and P (checked before the last message). The reason has
// been written as a "* " line; fields written before the failure hold partial results,
// so the design must not be marked valid.
bool NormalizedLPApproximation(design::Design& d);

// With x = alpha X and y = the reflected Y, scales the frequency so that x(1) = y(1).
// The Newton iteration for the normalising frequency is bounded; on failure writes
// "* Frequency normalization did not converge", sets numeric::error and returns false
// with the registers unscaled.
bool ReEscalar();

// An even or odd polynomial in w becomes the polynomial in s with |p(jw)| = |p(w)|, a
// positive leading coefficient and a positive cte.
template <class P>
void ConverterParaS(P& p)
{
    for (int i = 0; i <= p.degree; ++i) {
        if (i % 4 == 1 || i % 4 == 2)
            p.a[i] = -p.a[i];
    }
    if (p.degree >= 0 && p.a[p.degree] < 0) {
        for (int i = 0; i <= p.degree; ++i)
            p.a[i] = -p.a[i];
    }
    if (p.cte < 0)
        p.cte = -p.cte;
}

// e <- the strictly stable solution of E(s)E(-s) = F(s)F(-s) + P(s)P(-s); its roots are
// left in zt[1..degree] and e in register x. False when the roots were not found.
bool HdeK(const numeric::Polynomial& f, const numeric::Polynomial& p, numeric::Polynomial& e);

}  // namespace approx
