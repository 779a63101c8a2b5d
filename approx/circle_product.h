#pragma once
// |prod(v - r)|^2 over a list of roots at points v of the unit circle, the product form a
// digital response is read from, with the roots taken in conjugate pairs: for |v| = 1
// the two distances of a pair r, conj(r) multiply to |(1 + |r|^2) Re v - 2 Re r +
// j (1 - |r|^2) Im v|, one factor for two roots. A root without a partner in the list
// keeps its own distance. Prepared once per root list, as AxisProduct is on the axis.
#include <complex>

#include "numeric/polynomial.h"

namespace approx {

class CircleProduct {
public:
    CircleProduct(const numeric::RootList& roots, int count);

    // The product at v, a point of the unit circle. Inline for the same reason as
    // AxisProduct::at.
    long double at(std::complex<long double> v) const;

private:
    int pairs_ = 0, singles_ = 0;
    // Of each pair 1 + |r|^2, 2 Re r and 1 - |r|^2; then the roots without a partner.
    // Written before they are read, as in AxisProduct.
    long double sum_[numeric::kMaxDegree / 2 + 1], twice_re_[numeric::kMaxDegree / 2 + 1],
        difference_[numeric::kMaxDegree / 2 + 1];
    long double re_[numeric::kMaxDegree + 1], im_[numeric::kMaxDegree + 1];
};

inline long double CircleProduct::at(std::complex<long double> v) const
{
    const long double c = v.real(), s = v.imag();
    long double even = 1, odd = 1;
    int k = 0;
    for (; k + 1 < pairs_; k += 2) {
        const long double a = sum_[k] * c - twice_re_[k], b = difference_[k] * s;
        const long double e = sum_[k + 1] * c - twice_re_[k + 1], f = difference_[k + 1] * s;
        even *= a * a + b * b;
        odd *= e * e + f * f;
    }
    if (k < pairs_) {
        const long double a = sum_[k] * c - twice_re_[k], b = difference_[k] * s;
        even *= a * a + b * b;
    }
    for (int i = 0; i < singles_; ++i) {
        const long double a = c - re_[i], b = s - im_[i];
        odd *= a * a + b * b;
    }
    return even * odd;
}

}  // namespace approx
