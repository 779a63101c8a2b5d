#include "approx/axis_product.h"

namespace approx {

namespace {

bool conjugates(const numeric::RootList& roots, int i, int j)
{
    return roots.im[i] != 0 && roots.re[j] == roots.re[i] && roots.im[j] == -roots.im[i];
}

}  // namespace

int conjugate_partner(const numeric::RootList& roots, int count, int i, const bool* used)
{
    if (count + 1 - i > i && !used[count + 1 - i] && conjugates(roots, i, count + 1 - i))
        return count + 1 - i;
    if (i + 1 <= count && !used[i + 1] && conjugates(roots, i, i + 1))
        return i + 1;
    for (int j = i + 2; j <= count; ++j) {
        if (!used[j] && conjugates(roots, i, j))
            return j;
    }
    return 0;
}

AxisProduct::AxisProduct(const numeric::RootList& roots, int count)
{
    bool used[numeric::kMaxDegree + 2] = {};
    for (int i = 1; i <= count; ++i) {
        if (used[i])
            continue;
        used[i] = true;
        if (roots.re[i] == 0 && roots.im[i] == 0) {
            ++origin_;
            continue;
        }
        const int partner = conjugate_partner(roots, count, i, used);
        if (partner == 0) {
            re_[singles_] = roots.re[i];
            im_[singles_++] = roots.im[i];
            continue;
        }
        used[partner] = true;
        const long double re = roots.re[i], im = roots.im[i];
        square_re_[pairs_] = re * re - im * im;
        const long double twice = 2 * re * im;
        square_im2_[pairs_++] = twice * twice;
    }
}

}  // namespace approx
