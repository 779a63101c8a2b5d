#pragma once
// The listing of a design in the Messages window: its polynomials and roots, the
// cascade when one has been designed, and the normalisation factor of a continuous
// design. One polynomial or root list is listed by approx::ListPolynomial and
// approx::ListRoots, which the synthesis shares.
#include <cstdint>

#include "design/table.h"

namespace design {

// The listing of d under its number in the table (from 1); nothing when d is not designed.
void list_design(Design& d, int number);

// The menu's entry: lists record index of the table.
void ListDesign(int16_t index);

// Connects the cascade's own listing and file (design/table.h).
void set_cascade_output(CascadeOutput output);
CascadeOutput cascade_output();

}  // namespace design
