#pragma once
// The nine plot colours shared by the response, pole-zero and cascade plots.
#include <cstdint>

namespace plots {

// 0..4 the designs (0 also gain by type, axes, box frames); 5 the mask of the limits; 6 cursor
// line and zoom outline; 7 grid; 8 background. 1 and 3 double as phase and delay by type.
extern const int16_t cor[9];

}  // namespace plots
