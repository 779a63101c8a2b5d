#pragma once
// "Design biquads": the cascade of the current design, each section's output equalised
// to peak at 0 dB over the frequencies the response window shows, drawn over that plot,
// and the section coefficients.
#include "design/design.h"
#include "plots/parameters.h"
#include "xview/xview.h"

namespace cascade {

// Uses the grid and gain scale of the last painting of the response window. Nothing
// happens for a design that is not completed; a pairing that leaves a pole or a zero
// out changes nothing but the sections' peaks.
void DesignBiquads(xview::xv_object* object);

// The same on a record of the caller's own, nothing drawn: each section equalised over
// the grid a response window with these settings paints. False, with nothing changed but the peaks, for a design not
// completed or a pairing that leaves a root out.
bool design_biquads(design::Design& d, const plots::FrequencyParameters& settings);

}  // namespace cascade
