#include "approx/accuracy.h"

#include <algorithm>
#include <cmath>

#include "approx/design_points.h"
#include "approx/prototype_check.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/pi.h"

namespace approx {

using design::Design;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

constexpr long double kPi = numeric::kPi;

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

// Roots that lie within their own rounding of the point (the images of transmission
// zeros near 1e25 rad/s at the centre of a rejected band) make its attenuation a matter
// of rounding: no extended real design reads closer, and such a deviation is not held
// against it.
bool beyond_resolution(const Design& d, const DesignPoint& point, long double off)
{
    if (point.infinite)
        return false;
    return !(off > kRoundingsAccepted * attenuation_rounding(d, point.v));
}

void compare(const Design& d, long double omega, long double specified, int16_t type, long double b,
             bool hertz, AccuracyReport& report, bool passband = false)
{
    for (long double w : prototype_images(omega, type, b)) {
        DesignPoint point;
        if (!place(d, w, point))
            continue;
        const long double got = attenuation_at(d, point);
        if (passband)
            report.passband_largest = std::max(report.passband_largest, got);
        if (!std::isfinite(specified) || std::isnan(got) || (std::isinf(got) && !beyond_resolution(d, point, got))) {
            report.finite = false;
            continue;
        }
        const long double off = std::fabs(got - specified);
        if (off > kAcceptedDeviationDb && beyond_resolution(d, point, off))
            continue;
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
    return CheckAccuracy(d, type, b, hertz, normalising_frequency(d));
}

AccuracyReport CheckAccuracy(const Design& d, int16_t type, long double b, bool hertz, long double w0)
{
    AccuracyReport report;
    report.hertz = hertz;
    find_unstable_pole(d, report);
    if (!std::isfinite(w0) || w0 <= 0) {
        report.finite = false;
        return report;
    }
    compare(d, 1, d.Amax, type, b, hertz, report, true);
    // The default peaks are all of one magnitude: one logarithm serves them all.
    long double peak = NAN, peak_db = 0;
    for (int i = 1; i <= (d.n - d.nx) / 2; ++i) {
        if (std::fabs(d.fx[i]) != peak) {
            peak = std::fabs(d.fx[i]);
            peak_db = decibels(d.epsilon * d.fx[i]);
        }
        const long double omega = d.wx[i] / w0;
        compare(d, omega, peak_db, type, b, hertz, report, omega <= 1);
    }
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
        XREFUSE("The design holds values that are not finite numbers\n");
        return false;
    }
    XPRINTF("Largest deviation from the specification: %.3Lg dB\n", report.worst_db);
    if (report.unstable_pole != 0) {
        if (digital)
            XREFUSE("Pole %d is not inside the unit circle: modulus %Lg\n", report.unstable_pole, report.pole_measure);
        else
            XREFUSE("Pole %d is not in the left half-plane: real part %Lg\n", report.unstable_pole, report.pole_measure);
        return false;
    }
    if (report.worst_db > kAcceptedDeviationDb) {
        XREFUSE("Attenuation %.6Lg dB at %Lg %s instead of %.6Lg dB: %.3Lg dB off\n", report.worst_attenuation,
                report.worst_frequency, report.hertz ? "Hz" : "rd/s", report.worst_specified, report.worst_db);
        return false;
    }
    return true;
}

}  // namespace approx
