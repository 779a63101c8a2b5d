#include "approx/design_points.h"

#include <algorithm>
#include <cmath>

#include "approx/synthesis.h"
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

long double normalising_frequency(const Design& d) { return ReEscalar(d); }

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
    if (d.anadig <= design::kContinuous) {
        const long double far = std::isinf(w) ? kFarFrequency : w;
        point = {Cx(0, far), far * d.normalization};
        return true;
    }
    const long double half = w * d.normalization / (2 * d.sampling);
    long double theta;
    if (d.anadig == design::kBilinear) {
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
    if (d.anadig <= design::kContinuous) {
        point = {Cx(0, radians_per_second / d.normalization), radians_per_second};
        return true;
    }
    const long double theta = radians_per_second / d.sampling;
    if (!(theta < numeric::kPi))
        return false;
    point = {std::polar(1.0L, theta), radians_per_second};
    return true;
}

// One logarithm for the whole product: the squared distances multiply to within the
// range of an extended real (80 factors between 1e-40 and 1e24).
long double attenuation_at(const Design& d, Cx v)
{
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const long double gain = E.cte / P.cte;
    long double ratio = gain * gain;
    for (int i = 1; i <= std::max(E.degree, P.degree); ++i) {
        if (i <= E.degree)
            ratio *= std::norm(v - Cx(d.poles.re[i], d.poles.im[i]));
        if (i <= P.degree)
            ratio /= std::norm(v - Cx(d.tzeros.re[i], d.tzeros.im[i]));
    }
    return 10 * std::log10(ratio);
}

}  // namespace approx
