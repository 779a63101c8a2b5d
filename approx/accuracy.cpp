#include "approx/accuracy.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "approx/synthesis.h"
#include "messages/messages.h"
#include "numeric/pi.h"
#include "numeric/polynomial.h"

namespace approx {

using design::Design;
using messages::XPRINTF;
using Cx = std::complex<long double>;

namespace {

constexpr long double kPi = numeric::kPi;
// An extreme at infinite frequency is evaluated this far out: the response there is
// within 1e-12 of its limit.
constexpr long double kFarFrequency = 1e6L;

// The frequency where alpha X(w) meets the reflected Y(w), found from their roots as
// the synthesis found it; the synthesis scaled this frequency to 1. The extremes next
// to the band edge lie where the attenuation is steepest, so the coefficients, which
// cancel by a dozen digits there at high orders, would not do.
long double normalising_frequency(const Design& d) { return ReEscalar(d); }

// The frequencies of the transformed continuous design (normalised) where the
// prototype has frequency omega, on both sides of the band centre when there are two.
std::vector<long double> images(long double omega, int16_t type, long double b)
{
    switch (type) {
    case design::kHighPass: return {1 / omega};
    case design::kBandPass: {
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

struct Point {
    Cx v;                  // where the product form is evaluated
    long double frequency; // in rad/s
};

// Maps a normalised continuous frequency to the design's own variable; false when the
// domain has no image of it (beyond the fold of the LDI map).
bool place(const Design& d, long double w, Point& point)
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

// One logarithm for the whole product: the squared distances multiply to within the
// range of an extended real (80 factors between 1e-40 and 1e24).
long double attenuation_at(const Design& d, Cx v)
{
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    long double ratio = 1;
    for (int i = 1; i <= std::max(E.degree, P.degree); ++i) {
        if (i <= E.degree)
            ratio *= std::norm(v - Cx(d.poles.re[i], d.poles.im[i]));
        if (i <= P.degree)
            ratio /= std::norm(v - Cx(d.tzeros.re[i], d.tzeros.im[i]));
    }
    return 10 * std::log10(ratio) - 20 * std::log10(std::fabs(P.cte / E.cte));
}

long double decibels(long double k) { return 10 * std::log10(1 + k * k); }

void find_unstable_pole(const Design& d, AccuracyReport& report)
{
    const bool digital = d.anadig > design::kContinuous;
    const int count = digital ? d.Ez.degree : d.Es.degree;
    for (int i = 1; i <= count; ++i) {
        const long double measure = digital ? std::hypot(d.poles.re[i], d.poles.im[i]) : d.poles.re[i];
        if (!std::isfinite(measure) || !std::isfinite(d.poles.im[i]))
            report.finite = false;
        else if (measure >= (digital ? 1 : 0) && report.unstable_pole == 0) {
            report.unstable_pole = static_cast<int16_t>(i);
            report.pole_measure = measure;
        }
    }
}

void compare(const Design& d, long double omega, long double specified, int16_t type, long double b,
             bool hertz, AccuracyReport& report)
{
    for (long double w : images(omega, type, b)) {
        Point point;
        if (!place(d, w, point))
            continue;
        const long double got = attenuation_at(d, point.v);
        if (!std::isfinite(got) || !std::isfinite(specified)) {
            report.finite = false;
            continue;
        }
        const long double off = std::fabs(got - specified);
        if (off > report.worst_db) {
            report.worst_db = off;
            report.worst_frequency = hertz ? point.frequency / (2 * kPi) : point.frequency;
            report.worst_attenuation = got;
            report.worst_specified = specified;
        }
    }
}

}  // namespace

AccuracyReport CheckAccuracy(const Design& d, int16_t type, long double b, bool hertz)
{
    AccuracyReport report;
    report.hertz = hertz;
    find_unstable_pole(d, report);
    const long double w0 = normalising_frequency(d);
    if (!std::isfinite(w0) || w0 <= 0) {
        report.finite = false;
        return report;
    }
    compare(d, 1, d.Amax, type, b, hertz, report);
    for (int i = 1; i <= (d.n - d.nx) / 2; ++i)
        compare(d, d.wx[i] / w0, decibels(d.epsilon * d.fx[i]), type, b, hertz, report);
    for (int j = 1; j <= (d.n - d.ny) / 2; ++j) {
        // A zero peak is a double transmission zero: its attenuation is infinite.
        if (d.fy[j] == 0)
            continue;
        const long double stopband = d.wy[j] == 0 ? INFINITY : 1 / (d.wy[j] * w0);
        compare(d, stopband, decibels(d.epsilon * d.alpha * d.alpha / d.fy[j]), type, b, hertz, report);
    }
    return report;
}

bool ReportAccuracy(const AccuracyReport& report, bool digital)
{
    if (!report.finite) {
        XPRINTF("* The design holds values that are not finite numbers\n");
        return false;
    }
    XPRINTF("Largest deviation from the specification: %.3Lg dB\n", report.worst_db);
    if (report.unstable_pole != 0) {
        if (digital)
            XPRINTF("* Pole %d is not inside the unit circle: modulus %Lg\n", report.unstable_pole, report.pole_measure);
        else
            XPRINTF("* Pole %d is not in the left half-plane: real part %Lg\n", report.unstable_pole, report.pole_measure);
        return false;
    }
    if (report.worst_db > kAcceptedDeviationDb) {
        XPRINTF("* Attenuation %.6Lg dB at %Lg %s instead of %.6Lg dB: %.3Lg dB off\n", report.worst_attenuation,
                report.worst_frequency, report.hertz ? "Hz" : "rd/s", report.worst_specified, report.worst_db);
        return false;
    }
    return true;
}

}  // namespace approx
