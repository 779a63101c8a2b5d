#pragma once
// Where a finished design's attenuation is read: the frequencies of the transformed
// design that correspond to one frequency of its low-pass prototype, the point of the
// design's own plane (s or z) for each, and the attenuation there from the roots and
// constant factors, the product form the response is drawn from.
#include <cmath>
#include <complex>
#include <cstdint>

#include "approx/axis_product.h"
#include "approx/circle_product.h"
#include "design/design.h"

namespace approx {

// The frequency where alpha X(w) meets the reflected Y(w), found from their roots as
// the synthesis found it; the synthesis scaled this frequency to 1. The extremes next
// to the band edge lie where the attenuation is steepest, so the coefficients, which
// cancel by a dozen digits there at high orders, would not do.
long double normalising_frequency(const design::Design& d);

// One or two frequencies, held in place: the check reads them at every extreme.
struct Images {
    int count = 0;
    long double w[2] = {};
    const long double* begin() const { return w; }
    const long double* end() const { return w + count; }
};

// The normalised frequencies of the transformed continuous design where the prototype
// has frequency omega (infinite allowed), both sides of the band centre when there are
// two; b is the relative bandwidth of a band type. Inline, as place is for a continuous
// design: the checks call both at every point, and an extended real passed out of line
// goes through memory.
inline Images prototype_images(long double omega, int16_t type, long double b)
{
    switch (type) {
    case 2: return {1, {1 / omega}};
    case 3: {
        const long double upper = (b * omega + std::sqrt(b * b * omega * omega + 4)) / 2;
        return {2, {1 / upper, upper}};
    }
    case 4: {
        if (std::isinf(omega))
            return {1, {1}};
        const long double lower = 2 * omega / (b + std::sqrt(b * b + 4 * omega * omega));
        return {2, {lower, 1 / lower}};
    }
    default: return {1, {omega}};
    }
}

struct DesignPoint {
    std::complex<long double> v;   // where the product form is evaluated
    bool infinite = false;         // the continuous response at infinite frequency: its limit
};

// Maps a normalised continuous frequency to the design's own variable; false when the
// domain has no image of it (beyond the fold of the LDI map).
bool place(const design::Design& d, long double w, DesignPoint& point);
// place for a digital design.
bool place_digital(const design::Design& d, long double w, DesignPoint& point);
// The frequency in rad/s of the point place gives for w, for a report.
long double physical_frequency(const design::Design& d, long double w);

// The point of a frequency given in rad/s; false at or beyond half the sampling
// frequency of a digital design.
bool place_physical(const design::Design& d, long double radians_per_second, DesignPoint& point);

// The attenuation 10 log10(1 + k^2) in dB where the characteristic function has magnitude k.
long double decibels(long double k);

// -20 log10 |H(v)| in dB.
long double attenuation_at(const design::Design& d, std::complex<long double> v);
// How far rounding moves attenuation_at(d, v): the change in dB when every root and v
// move by one unit of their rounding. Infinite where a root lies on v.
long double attenuation_rounding(const design::Design& d, std::complex<long double> v);

// The same at a placed point; at infinite frequency the limit of the continuous
// response, which the constant factors and the degrees give exactly.
long double attenuation_at(const design::Design& d, const DesignPoint& point);

// |E|^2 / |P|^2 with the constant factors, the power ratio 10^(A/10) of the attenuation
// A, at placed points: what the accuracy check compares with the specification, with no
// logarithm at each point. The products are read in conjugate pairs.
class PowerRatio {
public:
    explicit PowerRatio(const design::Design& d);
    // At infinite frequency the limit, as attenuation_at gives it. Inline, as the products
    // it reads are.
    long double at(const DesignPoint& point) const;

private:
    bool continuous_;
    int poles_count_, zeros_count_;
    long double gain2_;
    AxisProduct poles_, zeros_;
    CircleProduct digital_poles_, digital_zeros_;
};

inline long double PowerRatio::at(const DesignPoint& point) const
{
    if (point.infinite) {
        if (poles_count_ != zeros_count_)
            return poles_count_ > zeros_count_ ? INFINITY : 0;
        return gain2_;
    }
    if (continuous_) {
        const long double w = point.v.imag(), u = w * w;
        return gain2_ * poles_.at(w, u) / zeros_.at(w, u);
    }
    return gain2_ * digital_poles_.at(point.v) / digital_zeros_.at(point.v);
}

inline bool place(const design::Design& d, long double w, DesignPoint& point)
{
    if (d.anadig > design::kContinuous)
        return place_digital(d, w, point);
    // No finite frequency stands for infinity: beyond transmission zeros far out the
    // response is still far from its limit.
    if (std::isinf(w))
        point = {std::complex<long double>(0, 0), true};
    else
        point = {std::complex<long double>(0, w)};
    return true;
}

}  // namespace approx
