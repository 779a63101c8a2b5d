#include "approx/design_points.h"

#include <cfloat>
#include <cmath>

#include "approx/synthesis.h"
#include "numeric/pi.h"
#include "numeric/polynomial.h"

namespace approx {

using design::Design;
using Cx = std::complex<long double>;

long double normalising_frequency(const Design& d) { return ReEscalar(d); }

namespace {

// e^(j 2 atan h) in its rational form, and e^(j 2 asin h) by one square root: no
// transcendental function at each point the checks read.
Cx bilinear_point(long double h)
{
    const long double h2 = h * h;
    if (!std::isfinite(h2))
        return {-1, 0};
    const long double r = 1 / (1 + h2);
    return {(1 - h2) * r, 2 * h * r};
}

Cx ldi_point(long double h) { return {1 - 2 * h * h, 2 * h * std::sqrt((1 - h) * (1 + h))}; }

}  // namespace

bool place_digital(const Design& d, long double w, DesignPoint& point)
{
    const long double half = w * d.normalization / (2 * d.sampling);
    if (d.anadig == design::kBilinear) {
        point = {bilinear_point(half)};
        return true;
    }
    if (half > 1)
        return false;
    point = {ldi_point(half)};
    return true;
}

long double physical_frequency(const Design& d, long double w)
{
    if (d.anadig <= design::kContinuous)
        return std::isinf(w) ? static_cast<long double>(INFINITY) : w * d.normalization;
    const long double half = w * d.normalization / (2 * d.sampling);
    return 2 * (d.anadig == design::kBilinear ? std::atan(half) : std::asin(half)) * d.sampling;
}

bool place_physical(const Design& d, long double radians_per_second, DesignPoint& point)
{
    if (d.anadig <= design::kContinuous) {
        point = {Cx(0, radians_per_second / d.normalization)};
        return true;
    }
    const long double theta = radians_per_second / d.sampling;
    if (!(theta < numeric::kPi))
        return false;
    point = {std::polar(1.0L, theta)};
    return true;
}

namespace {

// The product of the squared distances from v to the first count roots, in two
// alternating products so that the multiplications overlap.
long double squared_distances(const numeric::RootList& roots, int count, Cx v)
{
    long double even = 1, odd = 1;
    int i = 1;
    for (; i + 1 <= count; i += 2) {
        even *= std::norm(v - Cx(roots.re[i], roots.im[i]));
        odd *= std::norm(v - Cx(roots.re[i + 1], roots.im[i + 1]));
    }
    if (i <= count)
        even *= std::norm(v - Cx(roots.re[i], roots.im[i]));
    return even * odd;
}

// The sum of (|r| + |v|) / |v - r| over the first count roots.
long double relative_distances(const numeric::RootList& roots, int count, Cx v)
{
    long double sum = 0;
    const long double at = std::abs(v);
    for (int i = 1; i <= count; ++i) {
        const Cx r(roots.re[i], roots.im[i]);
        sum += (std::abs(r) + at) / std::abs(v - r);
    }
    return sum;
}

}  // namespace

long double attenuation_rounding(const Design& d, Cx v)
{
    const bool digital = d.anadig > design::kContinuous;
    const int poles = digital ? d.Ez.degree : d.Es.degree, zeros = digital ? d.Pz.degree : d.Ps.degree;
    const long double sum = relative_distances(d.poles, poles, v) + relative_distances(d.tzeros, zeros, v);
    return 20 / std::log(10.0L) * LDBL_EPSILON * sum;
}

long double decibels(long double k) { return 10 * std::log10(1 + k * k); }

// One logarithm and one division for the whole product: the squared distances multiply
// to within the range of an extended real (40 factors between 1e-40 and 1e24 on each side).
long double attenuation_at(const Design& d, Cx v)
{
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const long double gain = E.cte / P.cte;
    return 10 * std::log10(gain * gain * squared_distances(d.poles, E.degree, v) /
                           squared_distances(d.tzeros, P.degree, v));
}

// Both products are monic, so |H| tends to P.cte / E.cte when the degrees agree, to 0
// when E has the higher degree.
long double attenuation_at(const Design& d, const DesignPoint& point)
{
    if (!point.infinite)
        return attenuation_at(d, point.v);
    const numeric::Polynomial& E = d.anadig > design::kContinuous ? d.Ez : d.Es;
    const numeric::Polynomial& P = d.anadig > design::kContinuous ? d.Pz : d.Ps;
    if (E.degree > P.degree)
        return INFINITY;
    if (E.degree < P.degree)
        return -INFINITY;
    return 20 * std::log10(std::fabs(E.cte / P.cte));
}

PowerRatio::PowerRatio(const Design& d)
    : continuous_(d.anadig <= design::kContinuous),
      poles_count_(continuous_ ? d.Es.degree : d.Ez.degree), zeros_count_(continuous_ ? d.Ps.degree : d.Pz.degree),
      gain2_(0), poles_(d.poles, continuous_ ? poles_count_ : 0), zeros_(d.tzeros, continuous_ ? zeros_count_ : 0),
      digital_poles_(d.poles, continuous_ ? 0 : poles_count_), digital_zeros_(d.tzeros, continuous_ ? 0 : zeros_count_)
{
    const numeric::Polynomial& E = continuous_ ? d.Es : d.Ez;
    const numeric::Polynomial& P = continuous_ ? d.Ps : d.Pz;
    const long double gain = E.cte / P.cte;
    gain2_ = gain * gain;
}

}  // namespace approx

