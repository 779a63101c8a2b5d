#include "approx/classical_poles.h"

#include <cmath>

#include "approx/closed_form.h"
#include "approx/elliptic_functions.h"
#include "numeric/pi_fractions.h"
#include "numeric/polynomial.h"

namespace approx {

using Value = std::complex<long double>;

namespace {

// Repeats the pattern of FDefault and compares exactly. For n = 6, k = 0 it is -1, 1, -1; with k =
// n there are no peaks and the test passes.
bool default_peaks(int16_t n, int16_t k, const numeric::PointList& v)
{
    const int q = (n - k) / 2 + 1;
    for (int i = 1; i <= q - 1; ++i) {
        if (v[i] != ((q % 2 != i % 2) ? -1 : 1))
            return false;
    }
    return true;
}

// Pole n + 1 - i is the conjugate of pole i: its angle reduces on the integers to the
// same one, so the mirror is what sin_cos_pi would give, at half the sines and cosines.
// The angle (2i - 1) pi / (2n) is the one the characteristic's zeros have.
void ellipse(int n, long double across, long double along, Value* poles)
{
    const numeric::QuarterTurn& turn = numeric::quarter_turn(n);
    for (int i = 1; 2 * i <= n + 1; ++i) {
        const numeric::SinCos t = turn.at(2 * i - 1);
        // The real pole of an odd order is its own mirror and keeps its +0.
        poles[n - i] = Value(-across * t.sin, -(along * t.cos));
        poles[i - 1] = Value(-across * t.sin, along * t.cos);
    }
}

void butterworth(int n, long double epsilon, Value* poles)
{
    const long double r = std::exp(-std::log(epsilon) / n);
    ellipse(n, r, r, poles);
}

void chebyshev(int n, long double epsilon, Value* poles)
{
    const long double a = std::asinh(1 / epsilon) / n;
    ellipse(n, std::sinh(a), std::cosh(a), poles);
}

// 1 - |H(jx)|^2 of the Chebyshev filter of ripple 1/epsilon_s at xi/x: the poles are
// xi over the Chebyshev poles.
void inverse_chebyshev(int n, long double epsilon, long double alpha, Value* poles)
{
    const long double xi = std::cosh(std::acosh(alpha * alpha) / n);
    Value reciprocal[numeric::kMaxDegree];
    chebyshev(n, 1 / (epsilon * alpha * alpha), reciprocal);
    // The reciprocal turns the order over: the highest frequency first, as they are sorted.
    for (int i = 0; i < n; ++i)
        poles[i] = xi / reciprocal[n - 1 - i];
}

// j cd((u_i - j v0) K, k) with u_i = (2i - 1)/n, and j sn(j v0 K, k) for odd n, where
// sn(j n v0 K1, k1) = j / epsilon. The angles u_i pi/2 are those of the zeros.
void elliptic(int n, long double epsilon, long double alpha, Value* poles)
{
    const EllipticParameters e = elliptic_parameters(static_cast<int16_t>(n), alpha);
    const long double v0 = inverse_sn_imaginary(1 / epsilon, e.discrimination_moduli) / n;
    const numeric::QuarterTurn& turn = numeric::quarter_turn(n);
    const Value j(0, 1);
    numeric::SinCos angles[numeric::kMaxDegree / 2];
    Value cd[numeric::kMaxDegree / 2];
    for (int i = 1; i <= n / 2; ++i)
        angles[i - 1] = turn.at(2 * i - 1);
    cd_quarter_row(angles, n / 2, v0, e.selectivity_moduli, cd);
    // From the highest frequency down, as the poles are sorted: mirror images last.
    for (int i = 0; i < n / 2; ++i) {
        const Value p = j * cd[i];
        poles[i] = p;
        poles[n - 1 - i] = std::conj(p);
    }
    if (n % 2)
        poles[n / 2] = Value(-sn_imaginary_quarter(v0, e.selectivity_moduli), 0);
}

}  // namespace

bool classical_poles(const design::Design& d, Value* poles)
{
    if (!default_peaks(d.n, d.nx, d.fx) || !default_peaks(d.n, d.ny, d.fy))
        return false;
    if (!(std::isfinite(d.epsilon) && d.epsilon > 0 && std::isfinite(d.alpha) && d.alpha > 1) || d.n < 1)
        return false;
    switch (counts_of(d.n, d.nx, d.ny)) {
    case Counts::butterworth: butterworth(d.n, d.epsilon, poles); return true;
    case Counts::chebyshev: chebyshev(d.n, d.epsilon, poles); return true;
    case Counts::inverse_chebyshev: inverse_chebyshev(d.n, d.epsilon, d.alpha, poles); return true;
    case Counts::elliptic:
        if (d.n < 2)
            return false;
        elliptic(d.n, d.epsilon, d.alpha, poles);
        return true;
    default: return false;
    }
}

}  // namespace approx
