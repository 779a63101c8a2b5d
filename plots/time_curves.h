#pragma once
// The time responses the "time response" window draws: one per completed design, each
// read at any time in seconds.
#include <vector>

#include "plots/time_response.h"

namespace plots {

struct TimeCurve {
    int design = 0;
    bool digital = false;
    long double sampling = 0;
    TimeKind kind = TimeKind::impulse;
    PartialFractions fractions;          // continuous
    std::vector<long double> samples;    // digital, from n = 0
    // Zero before t = 0; a digital design is read at the sample nearest t, NaN after its
    // last sample.
    long double at(long double t) const;
    // The last time the window shows at first: until its shape has settled, or the
    // default samples.
    long double span() const;
};

// Every completed design that has a response, digital ones to the sample at tlast.
std::vector<TimeCurve> time_curves(TimeKind kind, long double tlast);

}  // namespace plots
