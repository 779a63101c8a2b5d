#pragma once
// The cascade of a continuous design as active RC sections with ideal op-amps (VCVS of
// gain 1e9): Sallen-Key at unity gain or multiple feedback for the all-pole sections,
// a three-amplifier biquad with feed-forward for the sections with finite zeros
// (low-pass and high-pass notches), a buffered RC for a first-order section.
#include "circuit/circuit.h"
#include "design/design.h"

namespace circuit {

enum class ActiveFamily { sallen_key, mfb };

struct ActiveOptions {
    ActiveFamily family = ActiveFamily::sallen_key;
    long double capacitor = 10e-9;   // farad: the capacitors chosen, resistors solved
    long double rl = 50;             // ohm, at the output
};

// The sections of the design's cascade (its pairing, else the automatic one); the
// source voltage makes V(out) the design's response, the sections' own gains and signs
// included. False, after one "* " line, for a design not completed, a digital one or a
// cascade that cannot be exported; an element that is not positive and finite is one
// "* " line naming it.
bool make_active(const design::Design& d, const ActiveOptions& o, Circuit& out);

}  // namespace circuit
