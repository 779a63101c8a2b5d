#pragma once
// The number formats coefficients are rounded to for a target: IEEE single precision,
// or fixed point with M integer and N fraction bits besides the sign.
#include <string>

namespace cascade {

struct NumberFormat {
    enum class Kind { exact, f32, fixed };
    Kind kind = Kind::exact;
    int integer_bits = 0, fraction_bits = 0;
    // q15 and q31 as CMSIS-DSP uses them: one shift for the whole coefficient set brings
    // every coefficient below 1, and the filter shifts its accumulator back.
    bool shared_shift = false;
    std::string name;   // as the user wrote it
};

// "f32", "q15", "q31" or "qM.N" (M + N at most 62, N at least 1).
bool parse_number_format(const char* text, NumberFormat& format);

struct Rounded {
    long double value;
    bool fits;   // false: the value lies outside the format and was saturated
};

// Rounded to the nearest value of the format, the fixed-point step widened by 2^shift.
Rounded round_to(long double v, const NumberFormat& format, int shift = 0);

}  // namespace cascade
