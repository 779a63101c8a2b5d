#pragma once
// The LC ladder of a completed continuous design: its low-pass prototype taken apart,
// then made into the design's type at its own frequencies and the source resistance.
#include "circuit/circuit.h"
#include "circuit/ladder_synthesis.h"
#include "design/design.h"

namespace circuit {

struct LadderOptions {
    long double rs = 50, rl = 50;   // ohm
    bool first_series = false;      // the first arm along the line, else across it
};

struct Ladder {
    Prototype prototype;
    Circuit circuit;
};

// False, after one "* " line saying why, for a design not completed, a digital one, one
// whose transmission zeros are all finite, and one whose elements come out negative or
// not finite (the line names the first). A load other than the one asked for, which
// the design's terminations need, is reported in one line.
bool make_ladder(const design::Design& d, const LadderOptions& o, Ladder& out);

}  // namespace circuit
