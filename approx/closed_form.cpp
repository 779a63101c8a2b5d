/*
 * Chooses where the optimisation of X and Y starts. counts_of names the family from the roots at
 * the origin, InitialApproximation fills each polynomial either from a closed form or through
 * AproxInic, and store keeps the result both as roots and as expanded coefficients. For a
 * Chebyshev or inverse Chebyshev design only one of the two takes the closed form; the other is
 * w^n.
 */
#include "approx/closed_form.h"

#include <cmath>

#include "approx/characteristic.h"
#include "messages/messages.h"

namespace approx {

using numeric::ProductForm;
using messages::XPRINTF;

namespace {

bool usable_alpha(long double alpha) { return std::isfinite(alpha) && alpha > 1; }

// X or Y of a Chebyshev characteristic: T_n(w/w1)/alpha with T_n(1/w1) = alpha.
long double chebyshev_closed_form(int16_t n, long double alpha, ProductForm& p)
{
    // For n = 2 and alpha = 7, T_2(2) = 7 gives w1 = 0.5; the single root is then u = 0.125 and
    // normalising yields c = 8/7, which together make (8 w^2 - 1)/7.
    const long double w1 = 1 / std::cosh(std::acosh(alpha) / n);
    p.origin = static_cast<int16_t>(n % 2);
    chebyshev_roots(n, w1, p);
    normalise_at_one(p);
    return w1;
}

// X = Y of the elliptic characteristic: the zeros of the elliptic function at
// cd((2i - 1) K / n, k), scaled by sqrt(k), which puts the edges at sqrt(k) and 1/sqrt(k).
void elliptic_closed_form(int16_t n, const Modulus& selectivity, ProductForm& p)
{
    const LandenModuli moduli = landen_moduli(selectivity);
    p.origin = static_cast<int16_t>(n % 2);
    p.count = static_cast<int16_t>(n / 2);
    for (int j = 0; j < p.count; ++j) {
        // cd falls as its argument grows from 0 to 1, so n = 5 takes 3/5 first and 1/5 second.
        const int i = p.count - j;  // ascending in u: the largest quarter first
        const long double cd = cd_quarter(static_cast<long double>(2 * i - 1) / n, moduli);
        p.u[j] = selectivity.k * cd * cd;
    }
    normalise_at_one(p);
}

void store(const ProductForm& p, ProductForm& roots, numeric::Polynomial& coefficients)
{
    roots = p;
    numeric::expand(p, coefficients);
}

}  // namespace

Counts counts_of(int16_t n, int16_t nx, int16_t ny)
{
    const int16_t odd = static_cast<int16_t>(n % 2);
    // The order of the tests matters for n = 1, where nx = ny = 1 fits all four: it counts as
    // Butterworth.
    if (nx == n && ny == n)
        return Counts::butterworth;
    if (nx == odd && ny == n)
        return Counts::chebyshev;
    if (nx == n && ny == odd)
        return Counts::inverse_chebyshev;
    if (nx == odd && ny == odd)
        return Counts::elliptic;
    return Counts::other;
}

EllipticParameters elliptic_parameters(int16_t n, long double alpha)
{
    const long double k1 = 1 / (alpha * alpha);
    // The complement is taken as (1 - k1)(1 + k1) because 1 - k1^2 would lose digits when alpha is
    // close to 1.
    const Modulus discrimination{k1, std::sqrt((1 - k1) * (1 + k1))};
    return {degree_equation(n, discrimination), discrimination};
}

void InitialApproximation(design::Design& d)
{
    // An unusable alpha has no valid acosh or modulus, so it sends both X and Y to AproxInic.
    const Counts counts = usable_alpha(d.alpha) && d.n >= 2 ? counts_of(d.n, d.nx, d.ny) : Counts::other;
    ProductForm x, y;
    XPRINTF("X(w): ");
    if (counts == Counts::chebyshev) {
        const long double w1 = chebyshev_closed_form(d.n, d.alpha, x);
        XPRINTF("Initial approximation: alpha^-1*C(%d)(w/%.12Lg)\n", d.n, w1);
    } else if (counts == Counts::elliptic) {
        const EllipticParameters e = elliptic_parameters(d.n, d.alpha);
        elliptic_closed_form(d.n, e.selectivity, x);
        XPRINTF("Initial approximation: elliptic, modulus %.12Lg\n", e.selectivity.k);
    } else {
        AproxInic(d.n, d.nx, x);
    }
    XPRINTF("Y(w): ");
    if (counts == Counts::inverse_chebyshev) {
        const long double w1 = chebyshev_closed_form(d.n, d.alpha, y);
        XPRINTF("Initial approximation: alpha^-1*C(%d)(w/%.12Lg)\n", d.n, w1);
    } else if (counts == Counts::elliptic) {
        y = x;
        XPRINTF("Initial approximation: elliptic, modulus %.12Lg\n", elliptic_parameters(d.n, d.alpha).selectivity.k);
    } else {
        AproxInic(d.n, d.ny, y);
    }
    store(x, d.Xroots, d.Xw);
    store(y, d.Yroots, d.Yw);
}

}  // namespace approx
