#pragma once
// Impulse and step responses of a completed design: a continuous design's in closed form
// from the partial fractions of H(s), a digital design's by running its exported cascade.
#include <complex>
#include <vector>

#include "design/design.h"

namespace plots {

enum class TimeKind { impulse, step };

// H(s) = direct + sum residues[i] / (s - poles[i]), in the design's normalised s. The
// response in seconds at time t is scale * h(scale * t) for the impulse and the step's
// value at scale * t, scale being the normalisation factor.
struct PartialFractions {
    std::vector<std::complex<long double>> poles, residues;
    long double direct = 0;
    long double scale = 1;
};

// False, after one "* " line, for a transfer function that is not proper or whose poles
// are not distinct: no sum of exponentials is its response.
bool partial_fractions(const design::Design& d, PartialFractions& out);

// The value at t seconds. The impulse response leaves out direct times the unit impulse
// at t = 0, which no sampled curve can hold.
long double continuous_response(const PartialFractions& f, TimeKind kind, long double t);

// The values at count times evenly spaced from 0 to tmax seconds, as continuous_response
// gives them to within a few units of rounding of its terms.
std::vector<long double> continuous_samples(const PartialFractions& f, TimeKind kind, long double tmax, int count);

// The samples 0..count-1 of the current pairing's cascade (the automatic one when roots
// are left unpaired) driven by the unit impulse or the unit step; empty, after one "* "
// line, when the design has no cascade.
std::vector<long double> digital_response(const design::Design& d, TimeKind kind, int count);

}  // namespace plots
