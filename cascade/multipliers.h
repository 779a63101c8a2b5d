#pragma once
// The six multipliers of each section of the digital biquad structure, whose variable is
// x = z - 1: denominator x^2 + A F x + A C and numerator H x^2 + A B x + A C L for a
// second-order section; x + F and H x + B for a first-order one.
#include "cascade/number_format.h"
#include "design/design.h"
#include "design/text_file.h"

namespace cascade {

struct Multipliers {
    long double A = 0, C = 0, F = 0, L = 0, B = 0, H = 0;
};

enum class Conversion {
    done,
    not_possible,   // the denominator is not positive at z = 1, or a multiplier is not a finite number
};

// A section of one pole and two zeros is converted as a second-order one whose second
// pole is at the origin.
Conversion section_multipliers(design::Section s, Multipliers& m);

// Lists the multipliers of every section that can be converted and saves them in
// "%s.mul" from the title; a section that cannot is reported and left out of the file.
void ComputeMultipliers(design::Design* d);

// The listing and the text of that file, the multipliers rounded to the format asked for
// (q15 and q31 with the integer bits the multipliers need; exact by default).
design::TextFile list_multipliers(const design::Design& d, const NumberFormat& requested = {});

// The format ComputeMultipliers rounds the multipliers to before it lists and saves
// them; exact (the default) leaves them as computed.
void set_multiplier_format(NumberFormat format);

}  // namespace cascade
