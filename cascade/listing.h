#pragma once
// The cascade of a design in the Messages window: each section's roots and gain, then
// its coefficients.
#include "design/design.h"

namespace cascade {

void ListBiquads(design::Design* d);

}  // namespace cascade
