#pragma once
// Refuses a specification the design cannot be computed from: attenuations, sampling
// frequency, peak values and the passband borders the filter type uses. Each refusal
// is one "* " line; the caller leaves the design not valid.
#include "approx/panel.h"
#include "design/design.h"

namespace approx {

// The attenuations as the driver copied them into d (Amin only when the family uses it).
bool attenuations_usable(const design::Design& d);
// Everything completion reads: the sampling frequency of a digital design, epsilon,
// alpha and the peak values fx and fy, and the passband borders of the filter type.
bool completion_inputs_usable(const design::Design& d, const PanelValues& v);

}  // namespace approx
