#include "plots/time_curves.h"

#include <cmath>
#include <limits>

#include "design/table.h"
#include "plots/time_span.h"

namespace plots {

long double TimeCurve::at(long double t) const
{
    // Nothing has arrived before t = 0: the exponentials would grow back in time.
    if (t < 0)
        return 0;
    if (!digital)
        return continuous_response(fractions, kind, t);
    const long double n = std::floor(t * sampling + 0.5L);
    if (!(n >= 0) || n >= static_cast<long double>(samples.size()))
        return std::numeric_limits<long double>::quiet_NaN();
    return samples[static_cast<std::size_t>(n)];
}

long double TimeCurve::span() const
{
    return digital ? (kDefaultSamples - 1) / sampling : settling_time(fractions, kind, kSettledInView);
}

std::vector<TimeCurve> time_curves(TimeKind kind, long double tlast)
{
    std::vector<TimeCurve> curves;
    for (int k = 0; k <= design::table().ndesigns; ++k) {
        const design::Design& d = design::table().filter[k];
        if (!d.designed)
            continue;
        TimeCurve c;
        c.design = k;
        c.kind = kind;
        c.digital = d.anadig > design::kContinuous;
        c.sampling = d.sampling;
        if (c.digital) {
            const long double last = std::floor(tlast * d.sampling) + 1;
            const int count = !(last > 0) ? 1 : last >= kMostTimePoints ? kMostTimePoints : static_cast<int>(last);
            c.samples = digital_response(d, kind, count);
            if (c.samples.empty())
                continue;
        } else if (!partial_fractions(d, c.fractions)) {
            continue;
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

}  // namespace plots
