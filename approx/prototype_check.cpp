#include "approx/prototype_check.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace approx {

namespace {

using Value = std::complex<long double>;

// Frequencies tan(k pi / 128), k = 0..63: dense around 1 rad/s, reaching 40 rad/s.
constexpr int kGridPoints = 64;

long double magnitude_from_coefficients(const numeric::Polynomial& p, long double w)
{
    Value value = p.a[p.degree];
    for (int i = p.degree - 1; i >= 0; --i)
        value = value * Value(0, w) + p.a[i];
    return std::abs(value * p.cte);
}

long double magnitude_from_roots(const numeric::RootList& roots, const numeric::Polynomial& p, long double w)
{
    long double product = std::fabs(p.cte);
    for (int i = 1; i <= p.degree; ++i)
        product *= std::abs(Value(0, w) - Value(roots.re[i], roots.im[i]));
    return product;
}

long double mismatch_at(const design::Design& d, long double w)
{
    const long double f = magnitude_from_coefficients(d.Fs, w);
    const long double p = magnitude_from_coefficients(d.Ps, w);
    const long double e = std::sqrt(f * f + p * p);
    const long double worst = std::max({std::fabs(magnitude_from_roots(d.poles, d.Es, w) - e),
                                        std::fabs(magnitude_from_roots(d.tzeros, d.Ps, w) - p),
                                        std::fabs(magnitude_from_roots(d.azeros, d.Fs, w) - f)});
    return worst / e;
}

}  // namespace

long double prototype_response_error(const design::Design& d)
{
    long double worst = 0;
    for (int k = 0; k < kGridPoints; ++k) {
        const long double w = std::tan(k * std::numbers::pi_v<long double> / (2 * kGridPoints));
        worst = std::max(worst, mismatch_at(d, w));
    }
    for (int i = 1; i <= d.Es.degree; ++i)
        worst = std::max(worst, mismatch_at(d, std::fabs(d.poles.im[i])));
    // A mismatch that is not a number is the worst of all.
    return std::isnan(worst) ? std::numeric_limits<long double>::infinity() : worst;
}

}  // namespace approx
