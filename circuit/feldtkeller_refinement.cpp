#include "circuit/feldtkeller_refinement.h"

#include <cmath>
#include <complex>

#include "messages/refusals.h"
#include "numeric/roots.h"
#include "numeric/workspace.h"

namespace circuit {

namespace {

WideComplex times(WideComplex a, WideComplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

WideComplex over(WideComplex a, WideComplex b)
{
    const Wide d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

// p(s) p(-s) added into sum.
void add_product_with_mirror(const Coefficients& p, Coefficients& sum)
{
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < p.size(); ++j)
            sum[i + j] += p[i] * p[j] * (j % 2 ? -1 : 1);
}

// q(x) and q'(x) by Horner's scheme together.
void value_and_slope(const Coefficients& q, WideComplex x, WideComplex& value, WideComplex& slope)
{
    value = {0, 0};
    slope = {0, 0};
    for (auto i = q.size(); i-- > 0;) {
        slope = times(slope, x);
        slope.re += value.re;
        slope.im += value.im;
        value = times(value, x);
        value.re += q[i];
    }
}

WideComplex newton_update(WideComplex z, WideComplex value, WideComplex derivative)
{
    if (derivative.re == 0 && derivative.im == 0)
        return z;
    const WideComplex step = over(value, derivative);
    return {z.re - step.re, z.im - step.im};
}

// One Newton step on q from z.
WideComplex newton_step(const Coefficients& q, WideComplex z)
{
    WideComplex value, slope;
    value_and_slope(q, z, value, slope);
    return newton_update(z, value, slope);
}

// One Newton step on an even q(s) = r(s^2) from z: q'(s) = 2 s r'(s^2), so Horner's
// scheme runs over r, half the degree, in the software-emulated wide arithmetic.
WideComplex newton_step_even(const Coefficients& r, WideComplex z)
{
    WideComplex value, slope;
    value_and_slope(r, times(z, z), value, slope);
    return newton_update(z, value, times({2 * z.re, 2 * z.im}, slope));
}

Wide wide_sqrt(Wide a)
{
    Wide x = std::sqrt(static_cast<long double>(a));
    for (int i = 0; i < 2 && x > 0; ++i)
        x = (x + a / x) / 2;
    return x;
}

// The roots of r(u) = sum q[2k] u^k by the program's root finder, each polished in the
// wide arithmetic; in a workspace of its own, so the caller's registers are left as they
// were. The caller has another way when they are not found, so the finder's refusal is
// not the run's.
bool roots_in_u(const Coefficients& q, std::vector<std::complex<long double>>& roots)
{
    const messages::Tentative tentative;
    numeric::WorkspaceScope scope;
    numeric::Workspace& w = scope.get();
    const int degree = static_cast<int>(q.size() / 2);
    Coefficients r(static_cast<std::size_t>(degree) + 1);
    w.x.degree = static_cast<int16_t>(degree);
    w.x.cte = 1;
    for (int k = 0; k <= degree; ++k) {
        r[k] = q[2 * k];
        w.x.a[k] = static_cast<long double>(q[2 * k]);
    }
    const bool found = numeric::RootsLib();
    roots.clear();
    for (int i = 1; found && i <= degree; ++i) {
        WideComplex z{w.zt.re[i], w.zt.im[i]};
        for (int k = 0; k < 6; ++k)
            z = newton_step(r, z);
        roots.emplace_back(static_cast<long double>(z.re), static_cast<long double>(z.im));
    }
    return found;
}

}  // namespace

bool flat_loss_F(const Coefficients& E, const Coefficients& P, long double r, Coefficients& F, long double& c)
{
    const long double dc = std::fabs(static_cast<long double>(P[0] / E[0]));
    const long double wanted = 2 * std::sqrt(r) / (1 + r);
    if (!(wanted <= dc * (1 + 1e-15L)))
        return false;
    const Wide scale = wanted / dc;
    Coefficients q(2 * E.size() - 1, 0);
    add_product_with_mirror(E, q);
    Coefficients scaled = P;
    for (Wide& v : scaled)
        v *= scale;
    Coefficients minus(q.size(), 0);
    add_product_with_mirror(scaled, minus);
    for (std::size_t i = 0; i < q.size(); ++i)
        q[i] -= minus[i];
    std::vector<std::complex<long double>> u;
    if (!roots_in_u(q, u))
        return false;
    numeric::RootList left;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const std::complex<long double> s = -std::sqrt(u[i]);
        left.re[i + 1] = s.real();
        // A root on the real axis is exactly real: its pair is itself.
        left.im[i + 1] = std::fabs(s.imag()) < 1e-15L * std::abs(s) ? 0 : s.imag();
    }
    Coefficients f = coefficients_from_roots(static_cast<long double>(E.back()), left, static_cast<int>(u.size()));
    if (f.size() != E.size())
        return false;
    F = std::move(f);
    c = static_cast<long double>(scale);
    return true;
}

Coefficients refined_E(const Coefficients& F, const Coefficients& P, long double cte, const numeric::RootList& poles,
                       int count)
{
    const std::size_t n = static_cast<std::size_t>(count);
    Coefficients q(2 * n + 1, 0);
    if (F.size() > n + 1 || P.size() > n + 1)
        return {};
    add_product_with_mirror(F, q);
    add_product_with_mirror(P, q);
    // E(s)E(-s) leads with (-1)^n e_n^2.
    const Wide lead = wide_sqrt(q[2 * n] < 0 ? -q[2 * n] : q[2 * n]);
    Coefficients even(n + 1);
    for (std::size_t k = 0; k <= n; ++k)
        even[k] = q[2 * k];
    Coefficients e{cte < 0 ? -lead : lead};
    for (int i = 1; i <= count; ++i) {
        if (poles.im[i] < 0)
            continue;
        WideComplex z{poles.re[i], poles.im[i]};
        // Quadratic convergence from 1e-19: one step reaches the wide precision. A step
        // beyond the long double's last digits is no polish but the polynomial's own
        // rounding among clustered roots: the root is kept as it was.
        const Wide size = std::fabs(static_cast<long double>(z.re)) + std::fabs(static_cast<long double>(z.im));
        const WideComplex polished = newton_step_even(even, z);
        const long double moved = std::fabs(static_cast<long double>(polished.re - z.re)) +
                                  std::fabs(static_cast<long double>(polished.im - z.im));
        if (moved <= 1e-12L * size)
            z = polished;
        if (poles.im[i] == 0)
            z.im = 0;
        Coefficients next(e.size() + (z.im == 0 ? 1 : 2), 0);
        const Wide b = -2 * z.re, c = z.re * z.re + z.im * z.im;
        for (std::size_t j = 0; j < e.size(); ++j) {
            if (z.im == 0) {
                next[j] -= z.re * e[j];
                next[j + 1] += e[j];
            } else {
                next[j] += c * e[j];
                next[j + 1] += b * e[j];
                next[j + 2] += e[j];
            }
        }
        e = std::move(next);
    }
    return e.size() == n + 1 ? e : Coefficients{};
}

}  // namespace circuit
