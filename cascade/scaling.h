#pragma once
// How large the signal inside the cascade may grow: each section is scaled so that the
// cascade up to its output has a norm of 1. linf (a peak of 0 dB over all frequencies)
// keeps every sine within full scale, l2 white noise of unit power, l1 every input
// within full scale, whatever it is.
#include <vector>

#include "cascade/export.h"

namespace cascade {

enum class Scaling { linf, l2, l1 };

// "linf", "l2" or "l1".
bool parse_scaling(const char* text, Scaling& scaling);
const char* scaling_name(Scaling scaling);

// Of the cascade from its input to one section's output, the output gain apart.
struct SectionNorms {
    long double peak = 0;   // the largest magnitude over all frequencies
    long double l1 = 0;     // the sum of the impulse response's magnitudes
    long double l2 = 0;     // the root of the sum of its squares
};

// The impulse response is followed until every section's output has decayed. c is a
// digital cascade as export_cascade makes it, each section peaking at 1; a continuous
// one has no sampled impulse response to measure.
std::vector<SectionNorms> section_norms(const ExportedCascade& c);

// Rescales c, as export_cascade made it, to the norm asked for and returns the norms of
// the sections as they now are; the output gain keeps the design's gain.
std::vector<SectionNorms> apply_scaling(ExportedCascade& c, Scaling scaling);

// One line a section: its peak gain, L1 and L2 norms and the largest input level that
// cannot overflow its output.
void report_scaling(Scaling scaling, const std::vector<SectionNorms>& norms);

}  // namespace cascade
