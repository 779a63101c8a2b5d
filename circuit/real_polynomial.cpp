#include "circuit/real_polynomial.h"

#include <algorithm>

namespace circuit {

namespace {

// p times s^2 + b s + c, or s + c when quadratic is false.
void multiply(Coefficients& p, bool quadratic, Wide b, Wide c)
{
    Coefficients q(p.size() + (quadratic ? 2 : 1), 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        q[i] += c * p[i];
        if (quadratic) {
            q[i + 1] += b * p[i];
            q[i + 2] += p[i];
        } else {
            q[i + 1] += p[i];
        }
    }
    p = std::move(q);
}

}  // namespace

Coefficients coefficients_from_roots(long double cte, const numeric::RootList& roots, int count)
{
    Coefficients p{static_cast<Wide>(cte)};
    for (int i = 1; i <= count; ++i) {
        const Wide re = roots.re[i], im = roots.im[i];
        if (roots.im[i] == 0)
            multiply(p, false, 0, -re);
        else if (roots.im[i] > 0)
            multiply(p, true, -2 * re, re * re + im * im);
    }
    return p;
}

WideComplex value_on_axis(const Coefficients& p, Wide w)
{
    // Powers of j w: j^k cycles through 1, j, -1, -j.
    WideComplex v;
    Wide power = 1;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Wide term = p[k] * power;
        switch (k % 4) {
        case 0: v.re += term; break;
        case 1: v.im += term; break;
        case 2: v.re -= term; break;
        default: v.im -= term; break;
        }
        power *= w;
    }
    return v;
}

Wide imaginary_quotient(WideComplex a, WideComplex b)
{
    return (a.im * b.re - a.re * b.im) / (b.re * b.re + b.im * b.im);
}

Wide real_quotient(WideComplex a, WideComplex b) { return (a.re * b.re + a.im * b.im) / (b.re * b.re + b.im * b.im); }

Coefficients plus_s_times(const Coefficients& a, Wide k, const Coefficients& b)
{
    Coefficients c(std::max(a.size(), b.size() + 1), 0);
    std::copy(a.begin(), a.end(), c.begin());
    for (std::size_t i = 0; i < b.size(); ++i)
        c[i + 1] += k * b[i];
    return c;
}

Coefficients divided_by_quadratic(const Coefficients& p, Wide w2)
{
    if (p.size() < 3)
        return {0};
    Coefficients q(p.size() - 2);
    Coefficients r = p;
    for (auto i = q.size(); i-- > 0;) {
        q[i] = r[i + 2];
        r[i] -= w2 * q[i];
    }
    return q;
}

}  // namespace circuit
