#pragma once
// The response of a circuit computed from its elements alone, by modified nodal
// analysis in long double: what the netlist does, independent of the design's
// polynomials.
#include "circuit/circuit.h"
#include "circuit/real_polynomial.h"

namespace circuit {

// V(out) at s = j w (rad/s) with the source at its voltage; NaN when the network has
// no solution there.
Complex output_voltage(const Circuit& c, long double w);

}  // namespace circuit
