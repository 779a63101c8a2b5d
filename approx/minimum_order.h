#pragma once
// The least order of the chosen family that meets the mask of the panel: Amax up to the
// passband border(s) and Amin beyond the stopband border(s), in the design's domain
// (continuous, or digital with the bilinear or LDI frequency mapping of its borders).
#include "approx/panel.h"

namespace approx {

// The order, or 0 after one "* " line saying why there is none: an irregular filter,
// attenuations or borders that give no mask, or an order above the panel's limit (40, 20
// for band types).
int MinimumOrder(const PanelValues& v);

// The order the degree equation of the family asks for the prototype's stopband
// frequency (passband at 1) and the attenuations; family as the panel's choices:
// 1 Butterworth, 2 Chebyshev, 3 inverse Chebyshev, 4 elliptic.
long double order_needed(int family, long double stopband, long double amax, long double amin);

}  // namespace approx
