#pragma once
// A design's time response as the table and the window take it: times in seconds and
// the values there.
#include <vector>

#include "design/design.h"
#include "plots/time_response.h"

namespace plots {

struct TimeSeries {
    bool digital = false;
    std::vector<long double> t;       // seconds; a digital design's sample n at n / sampling
    std::vector<long double> value;
    // The weight of the unit impulse at t = 0 that a continuous impulse response with as
    // many zeros as poles carries beside its samples.
    long double impulse_at_zero = 0;
};

// What the user asked for; zero or below leaves the choice to the design.
struct TimeRequest {
    long double tmax = 0;   // seconds
    int samples = 0;        // points, the first at t = 0
};

// Continuous: samples points from 0 to tmax (by default until the response settles, as
// finely as its fastest pole needs). Digital: samples samples, or those up to tmax, or
// kDefaultSamples. False, after one "* " line, when the design has no time response.
bool time_series(const design::Design& d, TimeKind kind, TimeRequest request, TimeSeries& out);

}  // namespace plots
