#pragma once
// A low-pass prototype ladder made into the circuit of a filter type: each inductor and
// capacitor replaced by what the type's frequency transformation makes of it, values
// scaled to the source resistance and the design's normalising frequency.
#include "circuit/circuit.h"
#include "circuit/ladder_synthesis.h"

namespace circuit {

struct Scaling {
    int type = 1;            // design::FilterType
    long double rs = 50;     // ohm
    long double w0 = 1;      // rad/s: the design's normalising frequency
    long double b = 0;       // relative bandwidth of a band type
};

// Rs from "in" to the ladder, the arms, the load at "out"; the source voltage makes
// V(out) the prototype's transmission 2 sqrt(Rs/Rl) V(out)/Vin.
Circuit realise(const Prototype& p, const Scaling& s);

}  // namespace circuit
