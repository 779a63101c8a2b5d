#pragma once
// What the cascade of a design passes at one frequency of the response grid, measured at
// the output of each of its sections in turn.
#include "design/design.h"
#include "plots/parameters.h"

namespace cascade {

using SectionMagnitudes = long double[design::kMaxSections + 1];

// magnitude[k], k = 1..nbiquads: |H| from the input to the output of section k, with the
// sections' roots and gains, at grid frequency w in the unit of the settings. Every slot
// must hold 0 or the index of a root of the design.
void section_magnitudes(const design::Design& d, long double w, const plots::FrequencyParameters& settings,
                        SectionMagnitudes& magnitude);

}  // namespace cascade
