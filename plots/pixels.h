#pragma once
// Turning plot values into pixel coordinates without ever handing the device a value
// that is not a number or does not fit its coordinates.
#include <cmath>
#include <cstdint>

namespace plots {

// floor(u + 0.5) limited to lo..hi; a value that is not a number lands on if_nan.
inline int16_t clamped_pixel(long double u, int lo, int hi, int if_nan)
{
    if (std::isnan(u))
        return static_cast<int16_t>(if_nan);
    if (u > hi)
        return static_cast<int16_t>(hi);
    if (u < lo)
        return static_cast<int16_t>(lo);
    return static_cast<int16_t>(std::floor(u + 0.5L));
}

// A coordinate that may lie outside the picture but is still drawable; false when u is
// not a finite number.
inline bool drawable_pixel(long double u, int& out)
{
    if (!std::isfinite(u))
        return false;
    out = clamped_pixel(u, -32000, 32000, 0);
    return true;
}

}  // namespace plots
