#pragma once
// |prod(jw - r)|^2 over a list of roots, the product form a continuous response is read
// from on the imaginary axis, with the roots taken in conjugate pairs: the two distances
// of a pair r, conj(r) multiply to |w^2 + r^2|, one factor in u = w^2 for two roots (a
// pair of axis zeros +-jx gives the real (u - x^2)^2). A root without a partner in the
// list keeps its own distance, a root at the origin gives the factor u. Prepared once per root list; every check that reads the
// response on the axis then pays half the products.
#include "numeric/polynomial.h"

namespace approx {

// The conjugate of root i among the roots after it not yet used, looked for first at its
// mirror place, where a list sorted by imaginary part holds it, then next to it; 0 when
// there is none.
int conjugate_partner(const numeric::RootList& roots, int count, int i, const bool* used);

class AxisProduct {
public:
    // The first count roots of the list, paired by conjugate_partner.
    AxisProduct(const numeric::RootList& roots, int count);

    // The product at jw (u = w * w). Inline: the checks call it at every point, and an
    // extended real passed out of line goes through memory.
    long double at(long double w, long double u) const;
    long double at(long double w) const { return at(w, w * w); }

private:
    int pairs_ = 0, singles_ = 0, origin_ = 0;
    // Of each pair the real part of r^2 and the square of its imaginary part; then the
    // roots without a partner. Written before they are read: a design check makes several
    // of these, and clearing a kilobyte each time would cost as much as the products.
    long double square_re_[numeric::kMaxDegree / 2 + 1], square_im2_[numeric::kMaxDegree / 2 + 1];
    long double re_[numeric::kMaxDegree + 1], im_[numeric::kMaxDegree + 1];
};

// Two alternating products, so that the multiplications overlap.
inline long double AxisProduct::at(long double w, long double u) const
{
    long double even = 1, odd = 1;
    int k = 0;
    for (; k + 1 < pairs_; k += 2) {
        const long double a = u + square_re_[k], b = u + square_re_[k + 1];
        even *= a * a + square_im2_[k];
        odd *= b * b + square_im2_[k + 1];
    }
    if (k < pairs_) {
        const long double a = u + square_re_[k];
        even *= a * a + square_im2_[k];
    }
    for (int i = 0; i < singles_; ++i) {
        const long double off = w - im_[i];
        odd *= re_[i] * re_[i] + off * off;
    }
    for (int i = 0; i < origin_; ++i)
        even *= u;
    return even * odd;
}

}  // namespace approx
