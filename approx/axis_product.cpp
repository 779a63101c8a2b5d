#include "approx/axis_product.h"

namespace approx {

namespace {

// Root j is the conjugate of re + j im, im nonzero.
bool conjugate_of(const numeric::RootList& roots, int j, long double re, long double im)
{
    return roots.re[j] == re && roots.im[j] == -im;
}

// conjugate_partner with root i already read: each list a design check makes is paired
// here, and an extended real read again costs more than the comparison.
inline int partner_of(const numeric::RootList& roots, int count, int i, long double re, long double im,
                      const bool* used)
{
    if (im == 0)
        return 0;
    if (count + 1 - i > i && !used[count + 1 - i] && conjugate_of(roots, count + 1 - i, re, im))
        return count + 1 - i;
    if (i + 1 <= count && !used[i + 1] && conjugate_of(roots, i + 1, re, im))
        return i + 1;
    for (int j = i + 2; j <= count; ++j) {
        if (!used[j] && conjugate_of(roots, j, re, im))
            return j;
    }
    return 0;
}

}  // namespace

int conjugate_partner(const numeric::RootList& roots, int count, int i, const bool* used)
{
    return partner_of(roots, count, i, roots.re[i], roots.im[i], used);
}

AxisProduct::AxisProduct(const numeric::RootList& roots, int count)
{
    bool used[numeric::kMaxDegree + 2] = {};
    for (int i = 1; i <= count; ++i) {
        if (used[i])
            continue;
        used[i] = true;
        const long double re = roots.re[i], im = roots.im[i];
        if (re == 0 && im == 0) {
            ++origin_;
            continue;
        }
        const int partner = partner_of(roots, count, i, re, im, used);
        if (partner == 0) {
            re_[singles_] = re;
            im_[singles_++] = im;
            continue;
        }
        used[partner] = true;
        square_re_[pairs_] = re * re - im * im;
        const long double twice = 2 * re * im;
        square_im2_[pairs_++] = twice * twice;
    }
}

}  // namespace approx
