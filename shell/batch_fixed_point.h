#pragma once
// The options of `vorin design` that fit the cascade to a fixed-point or float32 target:
// its scaling, the names in its C header, and the bit-true simulation of its arithmetic.
#include "shell/batch_options.h"

namespace shell {

bool set_scaling(const char* value, BatchOptions& o);

}  // namespace shell
