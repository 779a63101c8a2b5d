#include "plots/time_series.h"

#include <algorithm>
#include <cmath>

#include "plots/time_span.h"

namespace plots {

namespace {

int digital_count(const design::Design& d, TimeRequest request)
{
    if (request.samples > 0)
        return std::min(request.samples, kMostTimePoints);
    if (request.tmax > 0) {
        const long double samples = std::floor(request.tmax * d.sampling) + 1;
        return samples >= kMostTimePoints ? kMostTimePoints : static_cast<int>(samples);
    }
    return kDefaultSamples;
}

bool digital_series(const design::Design& d, TimeKind kind, TimeRequest request, TimeSeries& out)
{
    out.value = digital_response(d, kind, digital_count(d, request));
    for (std::size_t n = 0; n < out.value.size(); ++n)
        out.t.push_back(static_cast<long double>(n) / d.sampling);
    return !out.value.empty();
}

bool continuous_series(const design::Design& d, TimeKind kind, TimeRequest request, TimeSeries& out)
{
    PartialFractions f;
    if (!partial_fractions(d, f))
        return false;
    const long double tmax = request.tmax > 0 ? request.tmax : settling_time(f, kind);
    const int count = request.samples > 0 ? std::min(request.samples, kMostTimePoints) : continuous_points(f, tmax);
    for (int i = 0; i < count; ++i)
        out.t.push_back(count > 1 ? tmax * i / (count - 1) : 0);
    out.value = continuous_samples(f, kind, tmax, count);
    if (kind == TimeKind::impulse)
        out.impulse_at_zero = f.direct;
    return true;
}

}  // namespace

bool time_series(const design::Design& d, TimeKind kind, TimeRequest request, TimeSeries& out)
{
    out = TimeSeries{};
    out.digital = d.anadig > design::kContinuous;
    return out.digital ? digital_series(d, kind, request, out) : continuous_series(d, kind, request, out);
}

}  // namespace plots
