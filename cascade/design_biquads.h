#pragma once
// "Design biquads": the cascade of the current design, each section's output equalised
// to peak at 0 dB over the frequencies the response window shows, drawn over that plot,
// and the section coefficients.
#include "xview/xview.h"

namespace cascade {

// Uses the grid and gain scale of the last painting of the response window. Nothing
// happens for a design that is not completed; a pairing that leaves a pole or a zero
// out changes nothing but the sections' peaks.
void DesignBiquads(xview::xv_object* object);

}  // namespace cascade
