#pragma once
// The cascade as other tools take it: scipy's second-order-section layout, each section
// scaled so that the cascade up to its output peaks at 0 dB over all frequencies, and the
// constant that keeps the design's exact overall gain.
#include <vector>

#include "design/design.h"

namespace cascade {

// Digital: b[i], a[i] are the coefficients of z^-i, a[0] = 1. Continuous: descending
// powers of s in rad/s (the design's normalisation undone), leading zeros kept, the
// denominator's leading coefficient 1. order is the denominator's degree.
struct ExportSection {
    int order = 2;
    long double b[3] = {0, 0, 0};
    long double a[3] = {1, 0, 0};
};

struct ExportedCascade {
    bool digital = true;
    std::vector<ExportSection> sections;
    // The design is gain times the product of the sections.
    long double gain = 1;
    // Fixed-point coefficients are stored divided by 2^post_shift and the accumulator
    // shifted back by as many bits.
    int post_shift = 0;
};

// The pairing of d when every root is placed, the automatic one otherwise (d is left as
// it is; a pairing begun and not finished is named in one line). False, after one "* " line, for a design not completed or a section that the
// layout cannot hold.
bool export_cascade(const design::Design& d, ExportedCascade& out);

// The digital sections of d as they stand, gains included, in the exported layout; each
// section's own delays kept, so that it gives back the same section in its own layout.
ExportedCascade listed_cascade(const design::Design& d);

// A digital section back in this program's own layout, (b2 z^2 + b1 z + b0) /
// (a2 z^2 + a1 z + a0), which the multipliers are computed from.
design::Section own_layout(const ExportSection& e);

// The floating-point form: the gain folded into the first section's numerator.
ExportedCascade folded(ExportedCascade c);

}  // namespace cascade
