#pragma once
// The recurrences of each target, over a whole block, one stage after another from a
// zero state as CMSIS-DSP runs its cascades.
#include <cstdint>
#include <vector>

#include "cascade/simulate_target.h"

namespace cascade {

void run_cmsis_fixed(const TargetCascade& c, std::vector<std::int64_t>& samples);
void run_cmsis_float(const TargetCascade& c, std::vector<float>& samples);
void run_multiplier_structure(const TargetCascade& c, std::vector<std::int64_t>& samples);

}  // namespace cascade
