#pragma once
// The target's arithmetic run sample by sample from a zero state, bit for bit as it
// computes: CMSIS-DSP's recurrences with their accumulators, shifts, truncation,
// saturation and wrap-around, float32 in their order of operations, and the multiplier
// structure with every signal and multiplier in one fixed-point format.
#include <cstdint>
#include <vector>

#include "cascade/simulate_target.h"

namespace cascade {

// Samples as the target holds them: integers of the target's fraction bits.
std::vector<std::int64_t> run_fixed(const TargetCascade& c, const std::vector<std::int64_t>& input);
std::vector<float> run_float(const TargetCascade& c, const std::vector<float>& input);

// In full-scale units: the input rounded to the target's samples (saturated), the output
// as the target holds it, the output gain apart.
std::vector<double> run_target(const TargetCascade& c, const std::vector<double>& input);
// The input as run_target rounds it.
std::vector<double> target_input(const TargetCascade& c, const std::vector<double>& input);

// The stored cascade in long double, on the same input: what the target would give
// without rounding its signals.
std::vector<long double> run_exact(const TargetCascade& c, const std::vector<double>& input);

}  // namespace cascade
