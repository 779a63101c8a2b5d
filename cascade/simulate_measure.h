#pragma once
// What a target's arithmetic does to the filter, measured on its simulation as a bench
// would measure the processor: stepped sines, round-off noise and offset against the
// same coefficients in exact arithmetic, and what is left when the input stops.
#include "cascade/simulate_target.h"

namespace cascade {

// The largest modulus of the stored cascade's poles: 1 or more for an unstable filter.
long double largest_pole_radius(const TargetCascade& c);

// Samples after which the slowest pole of the stored cascade has decayed to 1e-7.
long settle_samples(const TargetCascade& c);

// How long each of a number of measurements runs: together they stay within a fixed
// number of section-samples (a second or two), so a pole close to the unit circle
// shortens the settling rather than the run lasting minutes.
struct Schedule {
    long settle = 0;           // samples before a measurement starts
    long needed = 0;           // what the slowest pole asks for
    long longest_window = 0;   // the most samples a sine is fitted over
};
Schedule measurement_schedule(const TargetCascade& c, std::size_t measurements);

// The gain at angle theta (radians a sample) of a sine of that amplitude (full scale 1),
// fitted over a window once the start has settled, the output gain included; below one
// period over the longest window, the gain at zero frequency.
long double measured_gain(const TargetCascade& c, long double theta, double amplitude, const Schedule& schedule);

struct RoundOff {
    long double noise_rms = 0;    // of the output's difference from exact arithmetic, its mean apart
    long double dc_offset = 0;    // that difference's mean
};
// Under white noise of that amplitude (uniform).
RoundOff measure_round_off(const TargetCascade& c, double amplitude, long settle);  // settle: as scheduled

struct LimitCycle {
    long double peak = 0;    // the largest output once the input has stopped and the filter settled
    int persisting = 0;      // runs whose output did not come to rest
    int runs = 0;
};
// After runs of noise of that amplitude, each followed by silence.
LimitCycle measure_limit_cycle(const TargetCascade& c, double amplitude, long settle);

// The log chirp of the test vectors and of the round-off measurement: from 1e-4 of the
// sampling rate to 0.45 of it over n samples.
double log_chirp(long i, long n, double amplitude);

}  // namespace cascade
