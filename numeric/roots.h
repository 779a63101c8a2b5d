#pragma once
// The two root finders of real polynomials (Bairstow's RootsLib, silent; Birge-Vieta's
// RootsBiv, with progress messages) and the ordering of root lists. Both read the
// register x of numeric::workspace() and write the roots to its zt[1..x.degree]; they
// keep their state (tolr1, ul, vl ...) in its roots (numeric/root_finder_state.h).
// Resolve splits the factor s^2 + ul s + vl into zt[nl - 1] and zt[nl].
#include <cstdint>

#include "numeric/polynomial.h"

namespace numeric {

// Restarts allowed for one root (or one quadratic factor) before the finder gives up:
// far more than any convergent case needs, few enough to return at once on a
// polynomial that cannot converge.
constexpr int kMaxRestarts = 200;

// True when every root was found. Otherwise one "* " line has been written, error is
// set to 1 and zt holds only the roots found so far. Coefficients that are not finite
// fail at once. A constant has no roots to find: the result is true (RootsBiv still
// writes its "* No roots to compute" line).
bool RootsLib();
// multiple = 0 or 1 selects the stricter or the looser multiple-root test.
bool RootsBiv(int16_t multiple);
void Resolve();

// Mode 1 by ascending real part, mode 2 by descending imaginary part, any other mode
// changes nothing. A stable sort: equal keys keep their order, as in the bubble sort it
// stands for; by insertion, which moves each entry once into place.
template <class L>
void SortRoots(L& list, int16_t count, int16_t mode)
{
    if (mode != 1 && mode != 2) {
        return;
    }
    for (int k = 2; k <= count; ++k) {
        const long double re = list.re[k], im = list.im[k];
        int j = k - 1;
        while (j >= 1 && (mode == 1 ? list.re[j] > re : list.im[j] < im)) {
            list.re[j + 1] = list.re[j];
            list.im[j + 1] = list.im[j];
            --j;
        }
        list.re[j + 1] = re;
        list.im[j + 1] = im;
    }
}

}  // namespace numeric
