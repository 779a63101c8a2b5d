#include "approx/circle_product.h"

#include "approx/axis_product.h"

namespace approx {

CircleProduct::CircleProduct(const numeric::RootList& roots, int count)
{
    bool used[numeric::kMaxDegree + 2] = {};
    for (int i = 1; i <= count; ++i) {
        if (used[i])
            continue;
        used[i] = true;
        const int partner = conjugate_partner(roots, count, i, used);
        if (partner == 0) {
            re_[singles_] = roots.re[i];
            im_[singles_++] = roots.im[i];
            continue;
        }
        used[partner] = true;
        const long double re = roots.re[i], im = roots.im[i], modulus2 = re * re + im * im;
        sum_[pairs_] = 1 + modulus2;
        twice_re_[pairs_] = 2 * re;
        difference_[pairs_++] = 1 - modulus2;
    }
}

}  // namespace approx
