#include "approx/synthesis.h"

#include <cmath>
#include <complex>

#include "approx/classical_poles.h"
#include "approx/closed_form.h"
#include "approx/extremes.h"
#include "approx/feldtkeller.h"
#include "approx/listing.h"
#include "approx/optimize.h"
#include "approx/prototype_check.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/roots.h"
#include "numeric/workspace.h"

namespace approx {

using namespace numeric;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// Newton's method settles in a handful of steps; a hundred means it never will.
constexpr int kMaxNormalizationSteps = 100;

// Coefficients of prod(S + z_i) over the first count entries of z, lowest first: all
// positive for positive z, so each keeps its relative precision.
void product_coefficients(const long double* z, int count, long double* c)
{
    c[0] = 1;
    for (int i = 0; i < count; ++i) {
        c[i + 1] = 0;
        for (int j = i + 1; j >= 1; --j)
            c[j] = c[j - 1] + z[i] * c[j];
        c[0] *= z[i];
    }
}

// s^origin prod(s^2 + z_i) with the given cte.
void polynomial_in_s(int origin, const long double* z, int count, long double cte, Polynomial& p)
{
    long double c[kMaxDegree / 2 + 1];
    product_coefficients(z, count, c);
    p = Polynomial{};
    p.degree = static_cast<int16_t>(origin + 2 * count);
    p.cte = cte;
    for (int j = 0; j <= count; ++j)
        p.a[origin + 2 * j] = c[j];
}

// The Feldtkeller terms of the normalised prototype: F = s^nx prod(s^2 + r_i / w0^2)
// and P = cp prod(s^2 + 1/(s_j w0^2)), cp making |F(j)/P(j)| = epsilon.
FeldtkellerTerms terms_of(const design::Design& d, long double w0)
{
    const ProductForm& X = d.Xroots;
    const ProductForm& Y = d.Yroots;
    FeldtkellerTerms g;
    g.nf = X.origin;
    g.na = X.count;
    g.nb = Y.count;
    const long double w02 = w0 * w0;
    for (int i = 0; i < X.count; ++i)
        g.a[i] = X.u[i] / w02;
    long double w0n = 1;   // w0^n by products: the extended pow costs a hundred of them
    for (int i = 0; i < d.n; ++i)
        w0n *= w0;
    long double scale = Y.c / (d.epsilon * d.alpha * X.c * w0n);
    for (int j = 0; j < Y.count; ++j) {
        g.b[j] = 1 / (Y.u[j] * w02);
        scale *= Y.u[j] * w02;
    }
    g.cp = scale;
    return g;
}

// Each square root of z as the pair +j sqrt(z), -j sqrt(z), written in the order they are
// sorted to before the cascade (by falling imaginary part, the origin between), so that
// the sort leaves them in place; each conjugate lies at its root's mirror, where the
// products look first. z rises (the attenuation zeros) or falls (the transmission zeros).
void axis_roots(int origin, const long double* z, int count, bool rising, RootList& list)
{
    const int last = origin + 2 * count;
    for (int i = 0; i < count; ++i) {
        const int k = rising ? count - i : i + 1;
        const long double w = std::sqrt(z[i]);
        list.re[k] = list.re[last + 1 - k] = 0;
        list.im[k] = w;
        list.im[last + 1 - k] = -w;
    }
    for (int k = count + 1; k <= count + origin; ++k)
        list.re[k] = list.im[k] = 0;
}

// d.Es and d.poles from the Feldtkeller equation: solved from start (nullptr: from a
// circle), or start taken as the poles when solve is false.
bool poles_of(design::Design& d, const FeldtkellerTerms& g, const std::complex<long double>* start, bool solve)
{
    if (!(solve ? HdeK(g, start, d.Es) : stable_solution(g, start, d.Es)))
        return false;
    WorkRootList& zt = workspace().zt;
    SortRoots(zt, d.Es.degree, 2);
    return store_roots(d.poles, zt, d.Es.degree);
}

}  // namespace

// X without roots off the origin: alpha c_x w^origin = c_y leaves out only the factors of
// Y, which stay near 1 below the edge. From the middle of the bracket the edge of a large
// alpha lies more halvings away than the search allows (u = 1e-50 at order 1, 1000 dB).
long double power_seed(const design::Design& d)
{
    const ProductForm& X = d.Xroots;
    if (X.origin < 1 || !(d.alpha > 0 && X.c > 0 && d.Yroots.c > 0))
        return 2;
    return std::exp(2 * std::log(d.Yroots.c / (d.alpha * X.c)) / X.origin);
}

// Where Newton's method starts on the band edge: where the closed form puts it, when the
// start was one (one step then confirms it; after an optimisation that moved the roots a
// near start still). Otherwise beyond the largest root of X by a third of its distance
// from the extreme below it, as the equal ripples of the Chebyshev polynomial space
// them, w1 (1 - cos(x)) against w1 (cos(x) - cos(2x)) for small x. The middle of the
// bracket when there is no such extreme.
long double edge_seed(const design::Design& d, long double lower)
{
    const long double closed = closed_form_edge(d);
    if (closed > lower && closed < 1)
        return closed;
    if (!(lower > 0))
        return power_seed(d);
    const int last = (d.n - d.nx) / 2;
    if (last < 1 || !(lower > 0))
        return 2;
    const long double root = std::sqrt(lower), extreme = d.wx[last];
    if (!(extreme > 0 && extreme < root))
        return 2;
    const long double w = root + (root - extreme) / 3;
    return w * w;
}

long double ReEscalar(const design::Design& d)
{
    // ln|alpha X/Yhat| rises from -infinity at the largest root of X to ln alpha at 1.
    const Side side{&d.Xroots, &d.Yroots};
    const long double lower = d.Xroots.count > 0 ? d.Xroots.u[d.Xroots.count - 1] : 0;
    auto falling = [&](long double u, long double& slope) {
        long double curvature;
        slope = -log_slope(side, u, curvature);
        return -log_value(side, u, d.alpha);
    };
    int steps;
    const long double u = falling_zero(falling, lower, 1, edge_seed(d, lower), kMaxNormalizationSteps, steps);
    if (steps > kMaxNormalizationSteps || !std::isfinite(u) || !(u > 0)) {
        XREFUSE("Frequency normalization did not converge\n");
        return 0;
    }
    return std::sqrt(u);
}

bool NormalizedLPApproximation(design::Design& d)
{
    long double w0;
    return NormalizedLPApproximation(d, w0);
}

bool NormalizedLPApproximation(design::Design& d, long double& w0)
{
    w0 = 0;
    if (!OptimizeCharacteristic(d))
        return false;
    ListPolynomial("X(w)", d.Xw);
    ListPolynomial("Y(w)", d.Yw);
    XPRINTF("Normalizing LP filter...\n");
    w0 = ReEscalar(d);
    if (!(w0 > 0))
        return false;
    const FeldtkellerTerms g = terms_of(d, w0);
    polynomial_in_s(g.nf, g.a, g.na, 1, d.Fs);
    polynomial_in_s(0, g.b, g.nb, g.cp, d.Ps);
    ListPolynomial("F(s)", d.Fs);
    ListPolynomial("P(s)", d.Ps);
    XPRINTF("Solving FeldtKeller's equation...\n");
    std::complex<long double> start[kMaxDegree];
    const bool closed = degree_of(g) == d.n && classical_poles(d, start);
    if (!poles_of(d, g, closed ? start : nullptr, !closed))
        return false;
    if (d.Ps.degree > 0) {
        XPRINTF("Computing transmission zeros...\n");
        axis_roots(0, g.b, g.nb, false, d.tzeros);
    }
    XPRINTF("Computing attenuation zeros...\n");
    axis_roots(g.nf, g.a, g.na, true, d.azeros);
    PrototypeCheck check = check_prototype(d);
    // The closed form describes the starting characteristic: after an optimisation that
    // moved it, the poles are solved for from there.
    if (closed && !check.exact) {
        if (!poles_of(d, g, start, true))
            return false;
        check = check_prototype(d);
    }
    if (!check.accurate) {
        XREFUSE("Roots not accurate enough: response error %.1Le\n", check.response_error);
        return false;
    }
    XPRINTF("LP filter optimized in %ld iterations\n", static_cast<long>(workspace().optiter));
    return true;
}

}  // namespace approx
