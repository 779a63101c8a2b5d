#include "approx/design_points.h"

#include <algorithm>
#include <cmath>

#include "numeric/pi.h"
#include "numeric/polynomial.h"

namespace approx {

using design::Design;
using Cx = std::complex<long double>;

namespace {

// An extreme at infinite frequency is evaluated this far out: the response there is
// within 1e-12 of its limit.
constexpr long double kFarFrequency = 1e6L;

}  // namespace

long double normalising_frequency(const Design& d)
{
    numeric::Polynomial c;
    c.degree = std::max(d.Xw.degree, d.Yw.degree);
    for (int i = 0; i <= d.Xw.degree; ++i)
        c.a[i] += d.alpha * d.Xw.cte * d.Xw.a[i];
    for (int i = 0; i <= d.Yw.degree; ++i)
        c.a[d.Yw.degree - i] -= d.Yw.cte * d.Yw.a[i];
    long double w = 1;
    for (int iteration = 0; iteration < 100; ++iteration) {
        long double slope;
        const long double value = numeric::coefficients_and_slope_at(c, w, slope);
        const long double step = value / slope;
        w -= step;
        if (!std::isfinite(w) || std::fabs(step) <= 1e-18L * std::fabs(w))
            break;
    }
    return w;
}

std::vector<long double> prototype_images(long double omega, int16_t type, long double b)
{
    switch (type) {
    case 2: return {1 / omega};
    case 3: {
        const long double upper = (b * omega + std::sqrt(b * b * omega * omega + 4)) / 2;
        return {1 / upper, upper};
    }
    case 4: {
        if (std::isinf(omega))
            return {1};
        const long double lower = 2 * omega / (b + std::sqrt(b * b + 4 * omega * omega));
        return {lower, 1 / lower};
    }
    default: return {omega};
    }
}

bool place(const Design& d, long double w, DesignPoint& point)
{
    if (d.anadig <= 1) {
        const long double far = std::isinf(w) ? kFarFrequency : w;
        point = {Cx(0, far), far * d.normalization};
        return true;
    }
    const long double half = w * d.normalization / (2 * d.sampling);
    long double theta;
    if (d.anadig == 2) {
        theta = 2 * std::atan(half);
    } else {
        if (half > 1)
            return false;
        theta = 2 * std::asin(half);
    }
    point = {std::polar(1.0L, theta), theta * d.sampling};
    return true;
}

bool place_physical(const Design& d, long double radians_per_second, DesignPoint& point)
{
    if (d.anadig <= 1) {
        point = {Cx(0, radians_per_second / d.normalization), radians_per_second};
        return true;
    }
    const long double theta = radians_per_second / d.sampling;
    if (!(theta < numeric::kPi))
        return false;
    point = {std::polar(1.0L, theta), radians_per_second};
    return true;
}

long double attenuation_at(const Design& d, Cx v)
{
    const bool digital = d.anadig > 1;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    long double db = -20 * std::log10(std::fabs(P.cte / E.cte));
    for (int i = 1; i <= P.degree; ++i)
        db -= 20 * std::log10(std::abs(v - Cx(d.tzeros.re[i], d.tzeros.im[i])));
    for (int i = 1; i <= E.degree; ++i)
        db += 20 * std::log10(std::abs(v - Cx(d.poles.re[i], d.poles.im[i])));
    return db;
}

}  // namespace approx
