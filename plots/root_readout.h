#pragma once
// The text of the pole-zero window's readout for the selected root, one line per row.
#include <cstdint>
#include <string>
#include <vector>

#include "design/design.h"

namespace plots {

// re and im as displayed (scaled for a continuous design). A continuous root gives its
// w and Q; a z-plane root its modulus and angle and the w and Q of its s-plane root.
std::vector<std::string> root_readout(const design::Design& d, int16_t pole, int16_t index, long double re,
                                      long double im);

}  // namespace plots
