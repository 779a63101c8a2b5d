#pragma once
// The cascade as a target stores it and the arithmetic it runs: CMSIS-DSP's biquad
// filters (direct form I in q15, its fast q15 variant, q31 and float32; transposed
// direct form II in float32) or the multiplier structure in fixed point.
#include <cstdint>
#include <string>
#include <vector>

#include "cascade/export.h"
#include "cascade/multipliers.h"
#include "cascade/number_format.h"

namespace cascade {

enum class Arithmetic { df1_q15, df1_fast_q15, df1_q31, df1_f32, df2t_f32, multipliers };

struct Target {
    Arithmetic arithmetic = Arithmetic::df1_f32;
    NumberFormat multipliers;   // the structure's format, multipliers-qM.N
    std::string name;           // as the user wrote it
};

// The names of --c-format ("cmsis-q15", ...), "multipliers-qM.N", or "multipliers-q15"
// and "multipliers-q31": the 16 or 32-bit word with the integer bits the multipliers need.
bool parse_target(const char* text, Target& target);
// The function or structure the target runs, for the report.
std::string target_description(const Target& target, int post_shift);

// Feedback coefficients stored negated, as CMSIS-DSP adds the feedback terms.
struct FixedStage {
    std::int64_t b0, b1, b2, a1, a2;
};
struct FloatStage {
    float b0, b1, b2, a1, a2;
};
// Integers of `fraction_bits` fraction bits; a first-order section's A is the structure's
// exact 1 and its C is 0.
struct MultiplierStage {
    std::int64_t A, C, F, L, B, H;
    bool first_order;
};

struct TargetCascade {
    Target target;
    int integer_bits = 0, fraction_bits = 0;   // of a sample; 0 fraction bits for float32
    int post_shift = 0;
    std::vector<FixedStage> fixed;
    std::vector<FloatStage> floats;
    std::vector<MultiplierStage> multipliers;
    // The filter is the target's output times this.
    long double output_gain = 1;
    // The stored values in the exported layout (the multipliers' sections as they
    // realise them), for the exact reference.
    ExportedCascade stored;
};

// From the exported cascade, scaled; a coefficient or multiplier the format cannot hold
// is saturated, with one "* " line, and `saturated` is set. A section the multiplier
// structure cannot realise is one "* " line, and false with nothing made.
bool make_target_cascade(const ExportedCascade& exact, const Target& target, TargetCascade& out, bool& saturated);

}  // namespace cascade
