#include "plots/time_span.h"

#include <algorithm>
#include <cmath>

namespace plots {

namespace {

// The most points the peak is looked for on, four to a radian of the fastest pole: a
// peak found too low only makes the span longer.
constexpr int kPeakSearchPoints = 4000;

// An upper bound of |response - final value| at normalised time u, falling with u.
long double envelope(const PartialFractions& f, TimeKind kind, long double u)
{
    long double sum = 0;
    for (std::size_t i = 0; i < f.poles.size(); ++i) {
        const long double c = std::abs(kind == TimeKind::impulse ? f.residues[i] : f.residues[i] / f.poles[i]);
        sum += c * std::exp(f.poles[i].real() * u);
    }
    return kind == TimeKind::impulse ? f.scale * sum : sum;
}

// The normalised time where the envelope first reaches level, by doubling then halving.
long double envelope_reaches(const PartialFractions& f, TimeKind kind, long double level, long double start)
{
    long double low = 0, high = start;
    for (int i = 0; i < 200 && envelope(f, kind, high) > level; ++i) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 64; ++i) {
        const long double middle = (low + high) / 2;
        (envelope(f, kind, middle) > level ? low : high) = middle;
    }
    return high;
}

long double fastest_pole(const PartialFractions& f)
{
    long double fastest = 0;
    for (const auto& p : f.poles)
        fastest = std::max(fastest, std::abs(p));
    return fastest;
}

bool decays(const PartialFractions& f)
{
    return std::all_of(f.poles.begin(), f.poles.end(), [](const auto& p) { return p.real() < 0; });
}

}  // namespace

long double settling_time(const PartialFractions& f, TimeKind kind, long double level)
{
    const long double fastest = fastest_pole(f);
    if (f.poles.empty() || !(fastest > 0))
        return 1 / f.scale;
    long double slowest = fastest;
    for (const auto& p : f.poles)
        slowest = std::min(slowest, std::abs(p));
    // A pole on the axis or beyond never settles: a hundred of its radians are shown.
    if (!decays(f))
        return 100 / slowest / f.scale;
    const long double start = 1 / slowest;
    const long double coarse = envelope_reaches(f, kind, level * envelope(f, kind, 0), start);
    const int points = static_cast<int>(std::min<long double>(kPeakSearchPoints, std::ceil(4 * coarse * fastest) + 2));
    long double peak = 0;
    for (int i = 0; i < points; ++i)
        peak = std::max(peak, std::fabs(continuous_response(f, kind, coarse / f.scale * i / (points - 1))));
    if (!(peak > 0))
        return coarse / f.scale;
    return envelope_reaches(f, kind, level * peak, start) / f.scale;
}

int continuous_points(const PartialFractions& f, long double tmax)
{
    const long double fastest = fastest_pole(f) * f.scale;
    if (!(fastest > 0) || !(tmax > 0))
        return 2;
    const long double step = 0.1L / fastest;
    const long double points = std::ceil(tmax / step) + 1;
    return points >= kMostTimePoints ? kMostTimePoints : std::max(2, static_cast<int>(points));
}

}  // namespace plots
