#pragma once
// The largest magnitude of the cascade up to each section's output, over all frequencies.
#include "design/design.h"
#include "cascade/section_response.h"

namespace cascade {

// From the sections' roots and gains: on a dense grid covering every frequency the
// design passes (0 to half the sampling rate, or decades around every root of a
// continuous design), each maximum then refined between its grid neighbours.
void dense_peaks(const design::Design& d, SectionMagnitudes& peak);

}  // namespace cascade
