#include "approx/prototype_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>

#include "numeric/complex.h"
#include "numeric/pi.h"

namespace approx {

namespace {

using Value = std::complex<long double>;
using numeric::plain_modulus;

// Frequencies tan(k pi / 64), k = 0..31: dense around 1 rad/s, reaching 20 rad/s.
constexpr int kGridPoints = 32;

long double magnitude_from_coefficients(const numeric::Polynomial& p, long double w)
{
    // Times jw: the terms of the full product with the zero real part change at most
    // the sign of a zero, which no modulus sees.
    long double re = p.a[p.degree], im = 0;
    for (int i = p.degree - 1; i >= 0; --i) {
        const long double next_re = p.a[i] - im * w;
        im = re * w;
        re = next_re;
    }
    return plain_modulus(Value(re, im)) * std::fabs(p.cte);
}

long double magnitude_from_roots(const numeric::RootList& roots, const numeric::Polynomial& p, long double w)
{
    long double squares = 1;
    for (int i = 1; i <= p.degree; ++i)
        squares *= std::norm(Value(-roots.re[i], w - roots.im[i]));
    return std::sqrt(squares) * std::fabs(p.cte);
}

const std::array<long double, kGridPoints>& grid()
{
    static const std::array<long double, kGridPoints> frequencies = [] {
        std::array<long double, kGridPoints> w{};
        for (int k = 0; k < kGridPoints; ++k)
            w[k] = std::tan(k * numeric::kPi / (2 * kGridPoints));
        return w;
    }();
    return frequencies;
}

long double mismatch_at(const design::Design& d, long double w)
{
    const long double f = magnitude_from_coefficients(d.Fs, w);
    const long double p = magnitude_from_coefficients(d.Ps, w);
    const long double e = std::sqrt(f * f + p * p);
    const long double differences[] = {std::fabs(magnitude_from_roots(d.poles, d.Es, w) - e),
                                       std::fabs(magnitude_from_roots(d.tzeros, d.Ps, w) - p),
                                       std::fabs(magnitude_from_roots(d.azeros, d.Fs, w) - f)};
    // A root that is not a number describes no filter at all, and max would drop it.
    long double worst = 0;
    bool defined = true;
    for (long double difference : differences) {
        defined = defined && !std::isnan(difference);
        worst = std::max(worst, difference);
    }
    const long double relative = worst / e;
    return defined && !std::isnan(relative) ? relative : std::numeric_limits<long double>::infinity();
}

}  // namespace

long double prototype_response_error(const design::Design& d)
{
    long double worst = 0;
    for (long double w : grid())
        worst = std::max(worst, mismatch_at(d, w));
    for (int i = 1; i <= d.Es.degree; ++i)
        worst = std::max(worst, mismatch_at(d, std::fabs(d.poles.im[i])));
    return worst;
}

}  // namespace approx
