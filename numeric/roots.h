#pragma once
// The two root finders of real polynomials (Bairstow's RootsLib, silent; Birge-Vieta's
// RootsBiv, with progress messages) and the ordering of root lists. Both read the
// register x of numeric::workspace() and write the roots to its zt[1..x.degree]; they
// keep their state (tolr1, ul, vl ...) in its roots (numeric/root_finder_state.h).
// Resolve splits the factor s^2 + ul s + vl into zt[nl - 1] and zt[nl].
#include <cstdint>
#include <cstring>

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
// stands for; by insertion on the positions, each entry then moved once: an extended
// real is dear to store, and the axis zeros come in pairs a whole list apart.
template <class L>
void SortRoots(L& list, int16_t count, int16_t mode)
{
    if ((mode != 1 && mode != 2) || count < 2)
        return;
    constexpr int kSize = static_cast<int>(sizeof list.re / sizeof list.re[0]);
    const int n = count < kSize ? count : kSize - 1;
    const long double* key = mode == 1 ? list.re : list.im;
    int order[kSize];
    bool moved = false;
    for (int k = 1; k <= n; ++k) {
        const long double here = key[k];
        int j = k - 1;
        while (j >= 1 && (mode == 1 ? key[order[j]] > here : key[order[j]] < here)) {
            order[j + 1] = order[j];
            --j;
        }
        order[j + 1] = k;
        moved = moved || j + 1 != k;
    }
    if (!moved)
        return;
    // Moved as bytes: as values each would pass through the x87 stack, whose 80-bit
    // stores are the dearest part of the sort.
    long double re[kSize], im[kSize];
    for (int k = 1; k <= n; ++k) {
        std::memcpy(&re[k], &list.re[order[k]], sizeof re[k]);
        std::memcpy(&im[k], &list.im[order[k]], sizeof im[k]);
    }
    std::memcpy(&list.re[1], &re[1], n * sizeof re[1]);
    std::memcpy(&list.im[1], &im[1], n * sizeof im[1]);
}

}  // namespace numeric
