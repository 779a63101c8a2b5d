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

// A squared modulus this far below 1, rounded as the sum of two squares is, belongs to a
// pole whose modulus hypot also puts inside: the guarded modulus is taken only near the
// circle and beyond, where its figure may be reported.
constexpr long double kClearlyInside = 1 - 0x1p-60L;

void find_unstable_pole(const Design& d, AccuracyReport& report)
{
    const bool digital = d.anadig > design::kContinuous;
    const int count = digital ? d.Ez.degree : d.Es.degree;
    for (int i = 1; i <= count; ++i) {
        const long double re = d.poles.re[i], im = d.poles.im[i];
        if (digital && re * re + im * im < kClearlyInside)
            continue;
        const long double measure = digital ? std::hypot(re, im) : re;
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

// An attenuation the specification states, in dB and as the power ratio it stands for.
struct Specified {
    long double db;
    long double ratio;
};

Specified from_db(long double db) { return {db, std::exp(db * (std::log(10.0L) / 10))}; }

// The attenuation 10 log10(1 + k^2) of a peak k; its logarithm is only taken for the
// report.
Specified from_peak(long double k) { return {NAN, 1 + k * k}; }

// |10 log10(got / target)|: near 1 by the series of ln(1 + x), to the rounding of x, and
// without the two logarithms whose difference would cancel.
long double deviation_db(long double got, long double target)
{
    const long double q = got / target, x = q - 1;
    if (std::fabs(x) < 0x1p-16L)
        return 10 / std::log(10.0L) * std::fabs(x * (1 - x * (0.5L - x * (1.0L / 3 - x / 4))));
    return std::fabs(10 * std::log10(q));
}

long double db_of(long double ratio) { return 10 * std::log10(ratio); }

// The worst deviation found so far; its attenuations in dB are worked out once, at the end.
struct Worst {
    long double ratio = 0;
    Specified specified = {0, 0};
    long double w = 0;   // the normalised frequency, mapped to the report's only at the end
};

struct Reading {
    const Design& d;
    const PowerRatio& response;
    int16_t type;
    long double b;
    AccuracyReport& report;
    Worst& worst;
    long double& passband_ratio;   // the largest power ratio of the passband points
};

void compare(const Reading& r, long double omega, const Specified& specified, bool passband = false)
{
    AccuracyReport& report = r.report;
    for (long double w : prototype_images(omega, r.type, r.b)) {
        DesignPoint point;
        if (!place(r.d, w, point))
            continue;
        const long double got = r.response.at(point);
        if (passband)
            r.passband_ratio = std::max(r.passband_ratio, got);
        const bool stated = std::isfinite(specified.ratio) || std::isfinite(specified.db);
        const bool got_finite = std::isfinite(got) && got > 0;
        // An infinite attenuation within the rounding of a root on the point is no fault,
        // and says nothing of a deviation either.
        if (!stated || std::isnan(got) || (!got_finite && !beyond_resolution(r.d, point, db_of(got)))) {
            report.finite = false;
            continue;
        }
        if (!got_finite)
            continue;
        const long double off = std::isfinite(specified.ratio) ? deviation_db(got, specified.ratio)
                                                               : std::fabs(db_of(got) - specified.db);
        if (off > kAcceptedDeviationDb && beyond_resolution(r.d, point, off))
            continue;
        if (off > report.worst_db) {
            report.worst_db = off;
            r.worst = {got, specified, w};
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
    const PowerRatio response(d);
    Worst worst;
    long double passband_ratio = 0;
    const Reading reading{d, response, type, b, report, worst, passband_ratio};
    compare(reading, 1, from_db(d.Amax), true);
    for (int i = 1; i <= (d.n - d.nx) / 2; ++i) {
        const long double omega = d.wx[i] / w0;
        compare(reading, omega, from_peak(d.epsilon * d.fx[i]), omega <= 1);
    }
    for (int j = 1; j <= (d.n - d.ny) / 2; ++j) {
        // A zero peak is a double transmission zero: its attenuation is infinite.
        if (d.fy[j] == 0)
            continue;
        const long double stopband = d.wy[j] == 0 ? INFINITY : 1 / (d.wy[j] * w0);
        compare(reading, stopband, from_peak(d.epsilon * d.alpha * d.alpha / d.fy[j]));
    }
    report.passband_largest = db_of(passband_ratio);
    if (report.worst_db > 0) {
        const long double f = physical_frequency(d, worst.w);
        report.worst_frequency = hertz ? f / (2 * kPi) : f;
        report.worst_attenuation = db_of(worst.ratio);
        report.worst_specified = std::isnan(worst.specified.db) ? db_of(worst.specified.ratio) : worst.specified.db;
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
