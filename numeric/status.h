#pragma once
// The failure flag the numerical code carries from a failed step to the stage that
// decides whether a design can go on.
#include <cstdint>

namespace numeric {

extern int16_t error;

}  // namespace numeric
