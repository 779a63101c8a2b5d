#pragma once
// The file of a cascade's coefficients, "%s.biq" from the design's title.
#include "design/design.h"

namespace cascade {

// Written through a temporary name like every file of a design; a coefficient that is
// not a finite number is refused instead of being saved.
void SaveBiquads(design::Design* d);

}  // namespace cascade
