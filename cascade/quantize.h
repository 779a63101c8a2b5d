#pragma once
// Exported coefficients and biquad multipliers rounded as a target stores them. A value
// the format cannot hold is saturated and reported with one "* " line naming the
// section and the coefficient, never wrapped.
#include <vector>

#include "cascade/export.h"
#include "cascade/multipliers.h"
#include "cascade/number_format.h"

namespace cascade {

// Every saturation line holds these words, which tell it from a failure.
inline constexpr const char* kSaturatedWording = ": saturated to ";

// A floating-point format folds the gain in first, as such a target would; fixed point
// keeps it apart, and q15 and q31 choose the smallest shared shift that lets every
// coefficient fit. False when a coefficient was saturated.
bool quantize_cascade(ExportedCascade& c, const NumberFormat& format);

// A first-order section's A = 1 and C = 0 belong to the structure, not to the filter,
// and are left as they are. False when a multiplier was saturated.
bool quantize_multipliers(Multipliers& m, bool first_order, int section, const NumberFormat& format);

// The fixed format with as many integer bits as the multipliers need in a word of
// `format`'s size (q15: 16 bits, q31: 32); any other format as it is.
NumberFormat multiplier_word(const NumberFormat& format, const std::vector<Multipliers>& multipliers,
                             const std::vector<bool>& first_order);

}  // namespace cascade
