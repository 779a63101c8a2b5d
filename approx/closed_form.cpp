#include "approx/closed_form.h"

#include <algorithm>
#include <cmath>

#include "approx/characteristic.h"
#include "messages/messages.h"
#include "numeric/pi_fractions.h"
#include "numeric/workspace.h"

namespace approx {

using numeric::ProductForm;
using messages::XPRINTF;

namespace {

bool usable_alpha(long double alpha) { return std::isfinite(alpha) && alpha > 1; }

// The start and the band edge of one design both need it: the call's workspace keeps
// its last answer, as it keeps the degree equation's.
long double chebyshev_edge(int16_t n, long double alpha)
{
    numeric::Workspace::ChebyshevEdge& last = numeric::workspace().chebyshev_edge;
    if (last.n != n || last.alpha != alpha)
        last = {n, alpha, 1 / std::cosh(std::acosh(alpha) / n)};
    return last.w1;
}

// X or Y of a Chebyshev characteristic: T_n(w/w1)/alpha with T_n(1/w1) = alpha; its
// extremes, at w1 cos(m pi/n), into w from the lowest.
long double chebyshev_closed_form(int16_t n, long double alpha, ProductForm& p, numeric::PointList& w)
{
    const long double w1 = chebyshev_edge(n, alpha);
    p.origin = static_cast<int16_t>(n % 2);
    chebyshev_roots(n, w1, p);
    normalise_at_one(p);
    const numeric::QuarterTurn& turn = numeric::quarter_turn(n);
    for (int i = 1; i <= p.count; ++i)
        w[i] = w1 * turn.cos[2 * (p.count - i + 1)];
    return w1;
}

// X = Y of the elliptic characteristic: the zeros of the elliptic function at
// cd((2i - 1) K / n, k), scaled by sqrt(k), which puts the edges at sqrt(k) and 1/sqrt(k);
// its extremes, at cd(2i K / n, k) likewise, into w from the lowest.
void elliptic_closed_form(int16_t n, const EllipticParameters& e, ProductForm& p, numeric::PointList& w)
{
    const numeric::QuarterTurn& turn = numeric::quarter_turn(n);
    p.origin = static_cast<int16_t>(n % 2);
    p.count = static_cast<int16_t>(n / 2);
    const long double scale = std::sqrt(e.selectivity.k);
    for (int j = 0; j < p.count; ++j) {
        const int i = p.count - j;  // ascending in u: the largest quarter first
        const long double cd = cd_of_cosine(turn.cos[2 * i - 1], e.selectivity_moduli);
        p.u[j] = e.selectivity.k * cd * cd;
        w[j + 1] = scale * cd_of_cosine(turn.cos[2 * i], e.selectivity_moduli);
    }
    normalise_at_one(p);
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

// The start and the poles of one design both need the degree equation, the dearest step
// of either, and the Landen moduli of both moduli: the call's workspace keeps its last
// answer for the next question.
EllipticParameters elliptic_parameters(int16_t n, long double alpha)
{
    const long double k1 = 1 / (alpha * alpha);
    const Modulus discrimination{k1, std::sqrt((1 - k1) * (1 + k1))};
    numeric::Workspace::DegreeEquation& last = numeric::workspace().degree_equation;
    if (last.n != n || last.alpha != alpha) {
        const Modulus selectivity = degree_equation(n, discrimination);
        const LandenModuli s = landen_moduli(selectivity), t = landen_moduli(discrimination);
        last.n = n;
        last.alpha = alpha;
        last.k = selectivity.k;
        last.kc = selectivity.kc;
        last.selectivity_steps = static_cast<int16_t>(s.count);
        last.discrimination_steps = static_cast<int16_t>(t.count);
        std::copy(s.k, s.k + s.count + 1, last.selectivity_landen);
        std::copy(t.k, t.k + t.count + 1, last.discrimination_landen);
    }
    EllipticParameters e;
    e.selectivity = {last.k, last.kc};
    e.discrimination = discrimination;
    e.selectivity_moduli.count = last.selectivity_steps;
    e.discrimination_moduli.count = last.discrimination_steps;
    std::copy(last.selectivity_landen, last.selectivity_landen + last.selectivity_steps + 1, e.selectivity_moduli.k);
    std::copy(last.discrimination_landen, last.discrimination_landen + last.discrimination_steps + 1,
              e.discrimination_moduli.k);
    return e;
}

long double closed_form_edge(const design::Design& d)
{
    if (!usable_alpha(d.alpha) || d.n < 2)
        return 0;
    switch (counts_of(d.n, d.nx, d.ny)) {
    case Counts::chebyshev: {
        const long double w1 = chebyshev_edge(d.n, d.alpha);
        return w1 * w1;
    }
    case Counts::elliptic: return elliptic_parameters(d.n, d.alpha).selectivity.k;
    default: return 0;
    }
}

void InitialApproximation(design::Design& d)
{
    const Counts counts = usable_alpha(d.alpha) && d.n >= 2 ? counts_of(d.n, d.nx, d.ny) : Counts::other;
    const EllipticParameters e = counts == Counts::elliptic ? elliptic_parameters(d.n, d.alpha) : EllipticParameters{};
    ProductForm x, y;
    XPRINTF("X(w): ");
    if (counts == Counts::chebyshev) {
        const long double w1 = chebyshev_closed_form(d.n, d.alpha, x, d.wx);
        XPRINTF("Initial approximation: alpha^-1*C(%d)(w/%.12Lg)\n", d.n, w1);
    } else if (counts == Counts::elliptic) {
        elliptic_closed_form(d.n, e, x, d.wx);
        XPRINTF("Initial approximation: elliptic, modulus %.12Lg\n", e.selectivity.k);
    } else {
        AproxInic(d.n, d.nx, x);
    }
    XPRINTF("Y(w): ");
    if (counts == Counts::inverse_chebyshev) {
        const long double w1 = chebyshev_closed_form(d.n, d.alpha, y, d.wy);
        XPRINTF("Initial approximation: alpha^-1*C(%d)(w/%.12Lg)\n", d.n, w1);
    } else if (counts == Counts::elliptic) {
        y = x;
        for (int i = 1; i <= x.count; ++i)
            d.wy[i] = d.wx[i];
        XPRINTF("Initial approximation: elliptic, modulus %.12Lg\n", e.selectivity.k);
    } else {
        AproxInic(d.n, d.ny, y);
    }
    d.Xroots = x;
    d.Yroots = y;
}

}  // namespace approx
