#pragma once
// What a circuit built from real parts does to the design: the response of snapped
// values against the mask, the spread of a Monte Carlo draw within a tolerance, and the
// elements the response depends on most.
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "design/design.h"

namespace circuit {

// The frequencies (rad/s) judged, each marked passband (the design's attenuation within
// Amax) or stopband (at least Amin); the rest is transition.
struct Grid {
    std::vector<long double> w;
    std::vector<bool> passband, stopband;
};
Grid judged_grid(const design::Design& d, long double wmin, long double wmax, int segments, bool logarithmic);

struct Deviation {
    long double passband = 0;    // dB: the largest difference from the design in the passband
    long double shortfall = 0;   // dB: how far the stopband falls short of Amin at its worst, 0 if it does not
    long double excess = 0;      // dB: how far the passband attenuation exceeds Amax at its worst, 0 if it does not
    // Within 1e-6 dB, as the passband is judged up to Amax plus rounding.
    bool meets_mask() const { return shortfall <= 1e-6L && excess <= 1e-6L; }
};
Deviation deviation_of(const design::Design& d, const Circuit& c, const Grid& g);

struct Spread {
    long double median = 0, low = 0, high = 0;   // 50th, 5th and 95th percentile
};
struct MonteCarlo {
    Spread ripple;        // dB: largest minus smallest gain over the passband
    Spread attenuation;   // dB: the least attenuation over the stopband
};
// n draws, each element but the terminations and the amplifiers scaled by 1 + t u with
// u uniform in [-1, 1] (t a fraction); seeded, so a run is reproducible.
MonteCarlo monte_carlo(const Circuit& c, const Grid& g, long double t, int n);

struct Sensitivity {
    std::string element;
    long double db_per_percent = 0;   // the largest change of the passband gain
};
// The elements the passband depends on most, most sensitive first, at most count.
std::vector<Sensitivity> most_sensitive(const Circuit& c, const Grid& g, std::size_t count);

}  // namespace circuit
